#include "state/JsonFile.h"

#include <fstream>

namespace game {

bool readJsonObject(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    return true;
}

}  // namespace game
