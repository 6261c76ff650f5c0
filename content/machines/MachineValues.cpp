/*
 * Reads the machines' tunable numbers from machines.json and keeps one parsed copy for the whole
 * program. machineValues loads on its first call through loadMachineValues and parseMachineValues,
 * which start from defaults and collect problems in a shared error list, so a faulty file is
 * logged and does not stop the load. kindOf and shotOf then look up rows by name.
 */
#include "content/machines/MachineValues.h"

#include <nlohmann/json.hpp>

#include "content/GameData.h"
#include "engine/core/Log.h"
#include "state/JsonFile.h"

namespace content::machines {

using nlohmann::json;

// Returns a copy; a name that is not in the map gives default values without an error.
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
    // Each known name gets its default entry first, so the early return below still leaves
    // complete maps.
    for (const auto& k : kKindNames) out.kinds[k] = {};
    for (const auto& s : kShotNames) out.shots[s] = {};
    game::JsonFields r{fileName, errors};
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches along with a root that is not an object.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.fail("(file)", "not a JSON object");
        return out;
    }
    if (const json* kinds = r.object(root, "kinds", "")) {
        // Walks the known names, not the file's keys, so an extra kind in the file is not read.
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
            // Keeps the range in order for whoever picks a damage from it: a minimum of 30 with a
            // maximum of 20 is reported and becomes 30 to 30.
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

MachineValues loadMachineValues(const std::string& path, std::vector<std::string>& errors) {
    return game::loadDataFile<MachineValues>(
        path, "machines", errors, [&](const std::string& text) { return parseMachineValues(text, path, errors); });
}

const MachineValues& machineValues() {
    // Initialised once, so later edits to the file have no effect until the program restarts, and
    // dataFolder has to give the right folder by the first call.
    static const MachineValues v = [] {
        std::vector<std::string> errors;
        MachineValues out = loadMachineValues(dataFolder() + "/machines.json", errors);
        for (const auto& e : errors) engine::log::error(e);
        return out;
    }();
    return v;
}

}  // namespace content::machines
