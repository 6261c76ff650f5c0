#pragma once
// Opening the game's data and record files. A FIFO, device or folder where one of them belongs
// would block the game at its open or read (or make no sense as a file): every open here is made
// without blocking and refuses anything but a regular file, with one clear reason.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::regularFile {

// Far above any file the game writes or ships; a larger one is refused, never read into memory.
inline constexpr std::size_t kDefaultMaxBytes = 16u << 20;

// A descriptor of `file` opened with `flags` (O_RDONLY, O_RDWR | O_APPEND | O_CREAT, ...; the
// file is never made the controlling terminal and is closed on exec) that reads and writes
// normally; -1 and `error` when it cannot be opened or is not a regular file.
int open(const std::filesystem::path& file, int flags, std::string& error);

// The whole file; nothing (and `error`) when it is missing, cannot be read, is not a regular file
// or holds more than `maxBytes`.
std::optional<std::string> read(const std::filesystem::path& file, std::string& error,
                                std::size_t maxBytes = kDefaultMaxBytes);

}  // namespace engine::regularFile
