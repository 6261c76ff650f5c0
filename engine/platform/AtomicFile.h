#pragma once
// Whole-file writes that never leave a torn file: the bytes go to a temporary file in the same
// folder (`<target>.tmp.XXXXXX`), are flushed to the disk, and the temporary file is renamed over
// the target. A write cut short by a kill leaves its temporary file behind; the writer of a target
// removes those when it is made, so they never pile up from run to run.
#include <filesystem>
#include <string>

namespace engine {

class AtomicFile {
public:
    // Removes what earlier writes of `target` left behind. An empty target writes nothing.
    explicit AtomicFile(std::filesystem::path target);

    // Creates the folder when needed. On failure the target is untouched and `error` says why.
    bool write(const std::string& bytes, std::string& error) const;

    const std::filesystem::path& target() const { return target_; }

private:
    void removeLeftovers() const;

    std::filesystem::path target_;
};

}  // namespace engine
