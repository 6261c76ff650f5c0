#pragma once
// A saved file the game cannot read is never overwritten: it is renamed out of the way, so what it
// held can still be looked at, and the game starts afresh beside it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `bad` to `<bad>.corrupt-<local time>` (with -2, -3, ... when that name is taken). The
// new name; nothing, and `error`, when it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& bad, std::string& error);

}  // namespace engine
