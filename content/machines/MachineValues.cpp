#include "content/machines/MachineValues.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/GameData.h"
#include "engine/core/Log.h"

namespace content::machines {

namespace {

using nlohmann::json;

constexpr double kLimit = 1000000;

struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;

    void fail(const std::string& field, const std::string& what) {
        errors.push_back(file + ": " + field + ": " + what);
    }
    const json* find(const json& obj, const std::string& key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(path + key, "missing");
            return nullptr;
        }
        return &*it;
    }
    const json* object(const json& obj, const std::string& key, const std::string& path) {
        const json* v = find(obj, key, path);
        if (v && !v->is_object()) {
            fail(path + key, "not an object");
            return nullptr;
        }
        return v;
    }
    void number(const json& obj, const std::string& key, const std::string& path, float& out, double low = 0) {
        const json* v = find(obj, key, path);
        if (!v) return;
        if (!v->is_number() || v->get<double>() < low || v->get<double>() > kLimit) {
            fail(path + key, engine::str("not a number in [", low, ", ", kLimit, "]"));
            return;
        }
        out = v->get<float>();
    }
    void integer(const json& obj, const std::string& key, const std::string& path, int& out) {
        const json* v = find(obj, key, path);
        if (!v) return;
        if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > kLimit) {
            fail(path + key, engine::str("not a whole number in [0, ", kLimit, "]"));
            return;
        }
        out = v->get<int>();
    }
    void text(const json& obj, const std::string& key, const std::string& path, std::string& out) {
        const json* v = find(obj, key, path);
        if (!v) return;
        if (!v->is_string() || v->get<std::string>().empty()) {
            fail(path + key, "not a non-empty text");
            return;
        }
        out = v->get<std::string>();
    }
};

}  // namespace

KindValues MachineValues::kindOf(const std::string& name) const {
    auto it = kinds.find(name);
    return it == kinds.end() ? KindValues{} : it->second;
}

ShotValues MachineValues::shotOf(const std::string& name) const {
    auto it = shots.find(name);
    return it == shots.end() ? ShotValues{} : it->second;
}

MachineValues parseMachineValues(const std::string& text, const std::string& fileName,
                                 std::vector<std::string>& errors) {
    MachineValues out;
    for (const auto& k : kKindNames) out.kinds[k] = {};
    for (const auto& s : kShotNames) out.shots[s] = {};
    Reader r{fileName, errors};
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.fail("(file)", "not a JSON object");
        return out;
    }
    if (const json* kinds = r.object(root, "kinds", "")) {
        for (const auto& name : kKindNames) {
            const json* k = r.object(*kinds, name, "kinds.");
            if (!k) continue;
            std::string path = "kinds." + name + ".";
            KindValues& v = out.kinds[name];
            r.number(*k, "Healthy", path, v.Healthy);
            r.number(*k, "farValue", path, v.farValue);
            r.number(*k, "time", path, v.time, 0.05);
            r.number(*k, "speed", path, v.speed);
        }
    }
    if (const json* shots = r.object(root, "shots", "")) {
        for (const auto& name : kShotNames) {
            const json* s = r.object(*shots, name, "shots.");
            if (!s) continue;
            std::string path = "shots." + name + ".";
            ShotValues& v = out.shots[name];
            r.integer(*s, "damage_Min", path, v.damageMin);
            r.integer(*s, "damage_Max", path, v.damageMax);
            r.integer(*s, "force", path, v.force);
            if (v.damageMax < v.damageMin) {
                r.fail(path + "damage_Max", "below damage_Min");
                v.damageMax = v.damageMin;
            }
        }
    }
    if (const json* str = r.object(root, "str", "")) {
        r.text(*str, "Left", "str.", out.strLeft);
        r.text(*str, "Right", "str.", out.strRight);
    }
    if (const json* motor = r.object(root, "motor", "")) {
        r.number(*motor, "speed", "motor.", out.motorSpeed);
        r.number(*motor, "torque", "motor.", out.motorTorque);
    }
    return out;
}

const MachineValues& machineValues() {
    static const MachineValues v = [] {
        std::string path = dataFolder() + "/machines.json";
        std::ifstream in(path);
        std::stringstream text;
        if (in) text << in.rdbuf();
        else engine::log::error(path + ": cannot be read");
        std::vector<std::string> errors;
        MachineValues out = parseMachineValues(text.str(), path, errors);
        for (const auto& e : errors) engine::log::error(e);
        return out;
    }();
    return v;
}

}  // namespace content::machines
