#pragma once
// Whole-file writes that never leave a torn file: the bytes go to a temporary file in the same
// folder, are flushed to the disk, and the temporary file is renamed over the target.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

namespace atomicFile {
// Creates the folder when needed. On failure the target is untouched and `error` says why.
bool write(const std::filesystem::path& target, const std::string& bytes, std::string& error);
// The whole file; nothing (and `error`) when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& file, std::string& error);
}  // namespace atomicFile

}  // namespace engine
