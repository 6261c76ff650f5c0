/*
 * Works out the folder for saved data without creating it. A configured folder comes first, then
 * the XDG variable, then the home folder, and an empty path means that none was found.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {
// Relative values are ignored, as the base-directory rules ask.
std::filesystem::path absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!v || !*v) return {};
    std::filesystem::path p(v);
    return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path homeFolder() {
    // The password database is consulted only when HOME gives no absolute path.
    if (auto home = absoluteEnv("HOME"); !home.empty()) return home;
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* found = nullptr;
    // A user with no entry gives a return of 0 and a null `found`, so both are checked. pw_dir
    // points into buf; the returned path takes its own copy.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}
}  // namespace

std::filesystem::path dataFolder::user(const std::string& appIdentifier) {
    if (appIdentifier.empty()) return {};
    if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / appIdentifier;
    auto home = homeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / appIdentifier;
}

std::filesystem::path dataFolder::of(const EngineConfig& config) {
    // Used as it stands, with no identifier added or required.
    if (!config.dataDir.empty()) return config.dataDir;
    return user(Application::identifier());
}

}  // namespace engine
