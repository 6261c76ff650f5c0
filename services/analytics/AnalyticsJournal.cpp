#include "services/analytics/AnalyticsJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace game {

namespace {
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// True when the file is empty or its last byte ends a line.
bool endsWithNewline(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return true;
    char last = '\n';
    return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}
}  // namespace

std::string AnalyticsJournal::line(const nlohmann::ordered_json& record) {
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsJournal::append(const nlohmann::ordered_json& record) {
    auto fail = [&](const std::string& why) {
        engine::log::error("analytics: " + why + "; the event is dropped");
        return false;
    };
    if (file_.empty()) return fail("no data folder to record in");
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) return fail("cannot create " + file_.parent_path().string() + ": " + ec.message());

    int fd = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot open " + file_.string() + ": " + std::strerror(errno));
    std::string bytes = endsWithNewline(fd) ? "" : "\n";
    bytes += line(record);
    bytes += '\n';
    bool ok = writeAll(fd, bytes);
    std::string why = ok ? "" : std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) return fail("cannot write " + file_.string() + ": " + why);
    return true;
}

}  // namespace game
