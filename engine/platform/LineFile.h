#pragma once
// Record files of one line per record (the services' journals). Each record is one append, written
// through at once, so a crash or a full disk can tear at most the line being written; the next
// append ends a torn line first, so every later record stands on a line of its own.
#include <filesystem>
#include <string>

namespace engine::lineFile {

// Appends `line` and a newline to `file`, making the file and its folder when missing. False, and
// `error`, when the file cannot be opened (a FIFO, folder or device is refused, never waited on)
// or the line cannot be written whole.
bool append(const std::filesystem::path& file, const std::string& line, std::string& error);

}  // namespace engine::lineFile
