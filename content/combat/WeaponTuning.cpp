/*
 * Turns JSON text into the table of ranged weapon values, starting from the built-in defaults and
 * overwriting a field once its new value has passed its check. loadWeaponTuning hands the file's
 * text to parseWeaponTuning, which walks the kinds with a Reader and adds each problem to the
 * caller's error list. weaponTuning runs this once, logs what was collected and keeps the result.
 */
#include "content/combat/WeaponTuning.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "state/JsonFile.h"

namespace content {

namespace {

using nlohmann::json;

// Indexed by the number of the ItemTypeRanged value and also used as the JSON key, so the order
// must follow that enum.
constexpr const char* kNames[kRangedKindCount] = {"Cross", "Bow",    "Flame", "Javalin", "Machine", "Magic",
                                                  "Ninja", "Piston", "Rifle", "Rocket",  "Shotgun", "Sniper",
                                                  "Sonic", "Stone",  "Tesla", "XM25"};

// Holds references to the file name and the error list, so it must not outlive either.
struct Reader {
    const std::string& file;
    std::vector<std::string>& errors;
    void fail(const std::string& field, const std::string& what) {
        errors.push_back(file + ": " + field + ": " + what);
    }

    const json* field(const json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            fail(path + key, "missing");
            return nullptr;
        }
        return &*it;
    }
    // Leaves out untouched when the value is missing, not a number or out of range, which is how a
    // default survives. Both ends are allowed: for speed, 200 passes and 201 is reported.
    void number(const json& obj, const char* key, const std::string& path, float& out, float lo, float hi) {
        const json* v = field(obj, key, path);
        if (!v) return;
        if (!v->is_number() || !(v->get<float>() >= lo && v->get<float>() <= hi)) {
            fail(path + key, engine::str("not a number in [", lo, ", ", hi, "]"));
            return;
        }
        out = v->get<float>();
    }
    // Writes both numbers or neither and checks no range; the caller does that for damage.
    void pair(const json& obj, const char* key, const std::string& path, float& a, float& b) {
        const json* v = field(obj, key, path);
        if (!v) return;
        if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
            fail(path + key, "not a list of two numbers");
            return;
        }
        a = (*v)[0].get<float>();
        b = (*v)[1].get<float>();
    }
};

}  // namespace

const char* rangedKindName(game::ItemTypeRanged k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < kRangedKindCount ? kNames[i] : "?";
}

WeaponTuning parseWeaponTuning(const std::string& text, const std::string& fileName, std::vector<std::string>& errors) {
    WeaponTuning t;
    Reader r{fileName, errors};
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        r.fail("(file)", "not a JSON object");
        return t;
    }
    const json* kinds = r.field(root, "kinds", "");
    if (!kinds || !kinds->is_object()) {
        // A missing key was already reported by field, so just the wrong type is reported here.
        if (kinds) r.fail("kinds", "not an object");
        return t;
    }
    for (int i = 0; i < kRangedKindCount; ++i) {
        const std::string path = std::string("kinds.") + kNames[i] + ".";
        const json* k = r.field(*kinds, kNames[i], "kinds.");
        if (!k) continue;
        if (!k->is_object()) {
            r.fail(path, "not an object");
            continue;
        }
        RangedTuning& out = t.kinds[i];
        RangedTuning in = out;
        // The Reader writes floats, so the whole-number fields pass through float copies. The
        // casts below drop the fraction: a limit of 2.9 becomes 2.
        float limit = static_cast<float>(in.limit), force = static_cast<float>(in.force);
        float lo = static_cast<float>(in.damageMin), hi = static_cast<float>(in.damageMax);
        r.number(*k, "speed", path, in.speed, 0, 200);
        r.number(*k, "time", path, in.time, 0.05f, 60);
        r.number(*k, "limit", path, limit, 1, 100);
        r.number(*k, "recoil", path, in.recoil, 0, 100000);
        r.pair(*k, "damage", path, lo, hi);
        r.number(*k, "force", path, force, 0, 100000);
        r.number(*k, "lifetime", path, in.lifetime, 0.1f, 120);
        r.pair(*k, "muzzle", path, in.muzzle.x, in.muzzle.y);
        // If the pair was unreadable, lo and hi still hold the defaults and pass. A pair of 80 and
        // 50 is reported, and both go back to 40 and 60.
        if (!(lo >= 0 && hi >= lo)) {
            r.fail(path + "damage", "needs 0 <= min <= max");
            lo = static_cast<float>(out.damageMin);
            hi = static_cast<float>(out.damageMax);
        }
        in.limit = static_cast<int>(limit);
        in.force = static_cast<int>(force);
        in.damageMin = static_cast<int>(lo);
        in.damageMax = static_cast<int>(hi);
        out = in;
    }
    return t;
}

WeaponTuning loadWeaponTuning(const std::string& path, std::vector<std::string>& errors) {
    return game::loadDataFile<WeaponTuning>(
        path, "weapons", errors, [&](const std::string& text) { return parseWeaponTuning(text, path, errors); });
}

const WeaponTuning& weaponTuning() {
    // Initialised on the first call; a later change to the file has no effect until the program
    // restarts.
    static const WeaponTuning tuning = [] {
        std::vector<std::string> errors;
        WeaponTuning t = loadWeaponTuning(std::string(RAGFIELD_ASSETS_DIR) + "/data/weapons.json", errors);
        for (auto& e : errors) engine::log::error(e);
        return t;
    }();
    return tuning;
}

}  // namespace content
