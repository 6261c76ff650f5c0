#pragma once
// Reads a data file that must hold one JSON object; the error names the file.
#include <string>

#include <nlohmann/json.hpp>

namespace game {

bool readJsonObject(const std::string& path, nlohmann::json& out, std::string& error);

}  // namespace game
