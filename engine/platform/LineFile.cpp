/*
 * Appends one record to a text file and reports the first step that failed. append() makes the
 * folder, opens the file, checks how it ends, then sends any repairing newline, the record and its
 * own newline as one buffer. The helpers leave their cause in errno, which append() turns into
 * text.
 */
#include "engine/platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/RegularFile.h"

namespace engine {

namespace {
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; EIO gives the caller a cause to report.
            if (n == 0) errno = EIO;
            return false;
        }
        // A write may take only part: after 6 of 10 bytes, the next pass sends the other 4.
        done += static_cast<size_t>(n);
    }
    return true;
}

// True when the file is empty or its last byte ends a line.
bool endsWithNewline(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return true;
    char last = '\n';
    // A byte that cannot be read counts as a newline, so no blank line is added on a guess.
    return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}
}  // namespace

bool lineFile::append(const std::filesystem::path& file, const std::string& line, std::string& error) {
    if (file.empty()) {
        error = "no data folder to record in";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    std::string why;
    // Reading is needed for the check of the last byte; O_APPEND puts each write at the file's
    // current end.
    int fd = regularFile::open(file, O_RDWR | O_APPEND | O_CREAT, why);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + why;
        return false;
    }
    // If the file ends in a torn "ab", the record "cd" is sent as "\ncd\n".
    std::string bytes = endsWithNewline(fd) ? "" : "\n";
    bytes += line;
    bytes += '\n';
    bool ok = writeAll(fd, bytes);
    // Taken before close(), which may overwrite errno.
    why = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) error = "cannot write " + file.string() + ": " + why;
    return ok;
}

}  // namespace engine
