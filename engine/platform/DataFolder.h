#pragma once
// Where the game keeps what it saves: $XDG_DATA_HOME/<identifier>, else
// ~/.local/share/<identifier>; EngineConfig::dataDir, when set, replaces the whole folder.
#include <filesystem>
#include <string>

namespace engine {

struct EngineConfig;

namespace dataFolder {
// Empty when no home folder is known, or the application has no identifier yet.
std::filesystem::path user(const std::string& appIdentifier);
std::filesystem::path of(const EngineConfig& config);
}  // namespace dataFolder

}  // namespace engine
