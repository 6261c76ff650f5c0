#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {
std::string lastError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Makes the rename itself durable; a folder that cannot be synced is not worth failing a save for.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool atomicFile::write(const std::filesystem::path& target, const std::string& bytes, std::string& error) {
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    std::string pattern = target.string() + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = lastError("cannot create a temporary file");
        return false;
    }
    const std::string tmp(name.data());
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        error = lastError("cannot open the temporary file");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (!ok) error = lastError("cannot write the temporary file");
    if (ok && std::fflush(f) != 0) {
        ok = false;
        error = lastError("cannot flush the temporary file");
    }
    if (ok && ::fsync(::fileno(f)) != 0) {
        ok = false;
        error = lastError("cannot sync the temporary file");
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = lastError("cannot close the temporary file");
    }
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

std::optional<std::string> atomicFile::read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = ec ? ec.message() : "not a regular file";
        return std::nullopt;
    }
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        error = lastError("cannot open");
        return std::nullopt;
    }
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = "read error";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
