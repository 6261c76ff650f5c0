/*
 * Replaces a whole file by way of a temporary one, so that a reader sees either the old content or
 * the new. Making the object clears temporaries left by earlier runs, and each write() then
 * creates, fills, syncs and renames one of its own. The order of those steps is what gives the
 * guarantee. Make the object while no other write of the same target is under way, since the
 * clearing would take that write's temporary file too.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Joins the target's name to the random part; removeLeftovers() finds files by the same text that
// write() puts in their names.
constexpr const char* kTemporaryInfix = ".tmp.";

// Reads errno, so call it right after the failure, before another call can change it.
std::string lastError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Makes the rename itself durable; a folder that cannot be synced is not worth failing a save for.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    if (!target_.empty()) removeLeftovers();
}

void AtomicFile::removeLeftovers() const {
    // A bare file name has an empty parent path, which cannot be iterated; "." names the same
    // folder.
    const std::filesystem::path folder = target_.parent_path().empty() ? "." : target_.parent_path();
    const std::string stem = target_.filename().string() + kTemporaryInfix;
    std::error_code ec;
    // A folder that does not exist yet sets ec and the loop is skipped.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kindError;
        // The match must start at position 0: for "prefs.json", "prefs.json.tmp.a1B2c3" is
        // removed, while "prefs.json.bak.tmp.a1B2c3" belongs to another target and stays.
        if (name.rfind(stem, 0) != 0 || !it->is_regular_file(kindError)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError))
            log::debug(str("removed ", it->path().string(), ", left by a write that never finished"));
        else if (removeError)
            log::error(str("cannot remove the leftover ", it->path().string(), ": ", removeError.message()));
    }
}

bool AtomicFile::write(const std::string& bytes, std::string& error) const {
    const std::filesystem::path& target = target_;
    if (target.empty()) {
        error = "no file to write";
        return false;
    }
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    // The temporary file sits beside the target because a rename cannot cross file systems.
    std::string pattern = target.string() + kTemporaryInfix + "XXXXXX";
    // mkstemp writes the chosen name over the six X's, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = lastError("cannot create a temporary file");
        return false;
    }
    const std::string tmp(name.data());
    // From here the stream owns fd, and fclose() closes both.
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        error = lastError("cannot open the temporary file");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!ok) error = lastError("cannot write the temporary file");
    // fflush hands the stream's buffer to the kernel and fsync sends it on to the disk; syncing
    // first would miss buffered bytes.
    if (ok && std::fflush(f) != 0) {
        ok = false;
        error = lastError("cannot flush the temporary file");
    }
    if (ok && ::fsync(::fileno(f)) != 0) {
        ok = false;
        error = lastError("cannot sync the temporary file");
    }
    // Runs after a failure too, to release the descriptor, but the first error is the one
    // reported.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = lastError("cannot close the temporary file");
    }
    // Comes after the sync, so the target's name is not moved to data that has yet to reach the
    // disk.
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = lastError("cannot replace the file");
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace engine
