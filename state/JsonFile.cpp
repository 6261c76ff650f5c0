#include "state/JsonFile.h"

#include "engine/platform/AtomicFile.h"

namespace game {

bool readJsonObject(const std::string& path, nlohmann::json& out, std::string& error) {
    // A folder, a file that cannot be opened or one that fails mid-read: all the same to the caller.
    std::string why;
    std::optional<std::string> text = engine::atomicFile::read(path, why);
    if (!text) {
        error = path + ": cannot be read (" + why + ")";
        return false;
    }
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace game
