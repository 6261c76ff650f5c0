#pragma once
// Reads a data file that must hold one JSON object; the error names the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The text of a data file; nothing, and `error` ("path: cannot be read (why)"), when it is missing,
// is a folder, FIFO or device (never waited on), cannot be read or is larger than any data file.
std::optional<std::string> readDataText(const std::string& path, std::string& error);
bool readJsonObject(const std::string& path, nlohmann::json& out, std::string& error);
// A tuning file read and handed to `parse(text)`; when it cannot be read, the reader's error and
// "; the <what> use their built-in values" go to `errors`, and `builtIn` is what the game uses.
template <class Values, class Parse>
Values loadDataFile(const std::string& path, std::string_view what, std::vector<std::string>& errors, Parse parse,
                    Values builtIn = {}) {
    std::string error;
    std::optional<std::string> text = readDataText(path, error);
    if (!text) {
        errors.push_back(error + "; the " + std::string(what) + " use their built-in values");
        return builtIn;
    }
    return parse(*text);
}

// Checks the fields of a parsed data file. Each fault adds "file: path.key: what" to `errors`
// and leaves the value as it was, so one bad field costs only itself.
struct JsonFields {
    const std::string& file;
    std::vector<std::string>& errors;

    void fail(const std::string& field, const std::string& what);
    // The value under `key`, or null (and an error) when it is missing.
    const nlohmann::json* find(const nlohmann::json& obj, const std::string& key, const std::string& path);
    const nlohmann::json* object(const nlohmann::json& obj, const std::string& key, const std::string& path);
    void integer(const nlohmann::json& obj, const std::string& key, const std::string& path, int& out,
                 long long high = 1000000);
    void number(const nlohmann::json& obj, const std::string& key, const std::string& path, float& out, double low = 0,
                double high = 1000000);
    void text(const nlohmann::json& obj, const std::string& key, const std::string& path, std::string& out);
};

}  // namespace game
