#include "engine/platform/SetAside.h"

#include <ctime>

namespace engine {

namespace {
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

// Moves an unreadable file to a free name beside it by renaming, so its contents are not copied.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& bad, std::string& error) {
    const std::string base = bad.string() + ".corrupt-" + timestamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // rename() would replace an existing file, so a free name is sought first; symlink_status
    // makes a dangling link count as taken too.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(bad, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
