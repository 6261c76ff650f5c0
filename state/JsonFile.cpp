/*
 * Turns a data file into text, then into a JSON object, and checks its fields one by one. Reading
 * and parsing stop at the first failure and report it in one string. The field checks go on
 * instead: each goes through `find`, records faults in the shared list and writes its output only
 * on success.
 */
#include "state/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"

namespace game {

using nlohmann::json;

std::optional<std::string> readDataText(const std::string& path, std::string& error) {
    // A folder, a file that cannot be opened or one that fails mid-read: all the same to the caller.
    std::string why;
    std::optional<std::string> text = engine::regularFile::read(path, why);
    if (!text) error = path + ": cannot be read (" + why + ")";
    return text;
}

bool readJsonObject(const std::string& path, nlohmann::json& out, std::string& error) {
    std::optional<std::string> text = readDataText(path, error);
    if (!text) return false;
    // With the last argument false the parser does not throw; broken text gives a discarded value,
    // which the next test catches.
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    return true;
}

void JsonFields::fail(const std::string& field, const std::string& what) {
    errors.push_back(file + ": " + field + ": " + what);
}

const json* JsonFields::find(const json& obj, const std::string& key, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        fail(path + key, "missing");
        return nullptr;
    }
    return &*it;
}

const json* JsonFields::object(const json& obj, const std::string& key, const std::string& path) {
    const json* v = find(obj, key, path);
    if (v && !v->is_object()) {
        fail(path + key, "not an object");
        return nullptr;
    }
    return v;
}

void JsonFields::integer(const json& obj, const std::string& key, const std::string& path, int& out, long long high) {
    const json* v = find(obj, key, path);
    if (!v) return;
    // The type test must come first, since `get` throws on a text. 3.0 is refused as not an
    // integer. A number too big for long long, such as 18446744073709551615, converts to -1 and
    // fails the lower bound.
    if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > high) {
        fail(path + key, engine::str("not a whole number in [0, ", high, "]"));
        return;
    }
    out = v->get<int>();
}

void JsonFields::number(const json& obj, const std::string& key, const std::string& path, float& out, double low,
                        double high) {
    const json* v = find(obj, key, path);
    if (!v) return;
    // Whole numbers pass too, and both bounds are inclusive.
    if (!v->is_number() || v->get<double>() < low || v->get<double>() > high) {
        fail(path + key, engine::str("not a number in [", low, ", ", high, "]"));
        return;
    }
    out = v->get<float>();
}

void JsonFields::text(const json& obj, const std::string& key, const std::string& path, std::string& out) {
    const json* v = find(obj, key, path);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().empty()) {
        fail(path + key, "not a non-empty text");
        return;
    }
    out = v->get<std::string>();
}

}  // namespace game
