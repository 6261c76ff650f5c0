#pragma once
// The analytics stand-in's record: one JSON object a line in a file of the data folder. Each line
// is one append, written through at once, so a crash can tear at most the line being written.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class AnalyticsJournal {
public:
    // An empty path records nothing (every append fails with an error).
    explicit AnalyticsJournal(std::filesystem::path file) : file_(std::move(file)) {}

    // Appends `record` as one line. A file whose last line was torn gets a newline first, so the
    // new line stands whole. On failure one error is logged and the line is dropped.
    bool append(const nlohmann::ordered_json& record);

    const std::filesystem::path& file() const { return file_; }

    // The line `record` becomes (texts escaped, so no value can break it; bad UTF-8 replaced).
    static std::string line(const nlohmann::ordered_json& record);

private:
    std::filesystem::path file_;
};

}  // namespace game
