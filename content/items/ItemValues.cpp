/*
 * Turns the text of the values file into an ItemValues, starting from defaults and overwriting
 * what the file supplies correctly. loadItemValues reads the file and passes its text to
 * parseItemValues, which walks the expected names and appends problems to the caller's list
 * instead of stopping. The lookup methods then answer from the filled maps and have a fallback for
 * a name that is absent.
 */
#include "content/items/ItemValues.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "state/JsonFile.h"

namespace content::items {

namespace {

using nlohmann::json;

// A new family must also be added to the error text in parseItemValues.
constexpr std::array<const char*, 5> kFamilies = {"blade", "blunt", "saw", "light", "scissors"};

}  // namespace

MeleeValues ItemValues::meleeOf(const std::string& kind) const {
    auto it = melee.find(kind);
    return it == melee.end() ? MeleeValues{} : it->second;
}
// An unknown kind gives 0, so the item simply brings no bonus.
int ItemValues::armorOf(const std::string& kind) const {
    auto it = armor.find(kind);
    return it == armor.end() ? 0 : it->second;
}
int ItemValues::shieldOf(const std::string& kind) const {
    auto it = shield.find(kind);
    return it == shield.end() ? 0 : it->second;
}

// The match is exact: "saw" gives "melee_saw", "Saw" gives an empty string, which the parser uses
// as its test for a bad family.
std::string meleeSoundName(const std::string& family) {
    if (std::find(kFamilies.begin(), kFamilies.end(), family) == kFamilies.end()) return {};
    return "melee_" + family;
}

ItemValues loadItemValues(const std::string& path, const ItemKindNames& kinds, std::vector<std::string>& errors) {
    return game::loadDataFile<ItemValues>(
        path, "items", errors, [&](const std::string& text) { return parseItemValues(text, path, kinds, errors); });
}

ItemValues parseItemValues(const std::string& text, const std::string& fileName, const ItemKindNames& kinds,
                           std::vector<std::string>& errors) {
    ItemValues out;
    game::JsonFields r{fileName, errors};
    // With false as the last argument the parser does not throw on bad text but returns a
    // discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.fail("(file)", "not a JSON object");
        return out;
    }
    if (const json* melee = r.object(doc, "melee", "")) {
        // Walks the expected names, so extra rows in the file are ignored without a report.
        for (const std::string& kind : kinds.melee) {
            const json* row = r.object(*melee, kind, "melee.");
            if (!row) continue;
            MeleeValues v;
            std::string path = "melee." + kind + ".";
            r.integer(*row, "damageMin", path, v.damageMin);
            r.integer(*row, "damageMax", path, v.damageMax);
            r.integer(*row, "force", path, v.force);
            // A row with only damageMin 50 keeps the default maximum 40: that is reported, the
            // maximum becomes 50, and the default first damage 30 is then quietly raised to 50.
            if (v.damageMax < v.damageMin) {
                r.fail(path + "damageMax", "below damageMin");
                v.damageMax = v.damageMin;
            }
            // The first value is one a roll could give; missing or not, it ends inside the range.
            r.integer(*row, "damage", path, v.damage);
            // The maximum is excluded, so 40 fails in 20..40; the last test lets 25 pass when both
            // limits are 25.
            if (v.damage < v.damageMin || (v.damage >= v.damageMax && v.damage != v.damageMin)) {
                if (row->contains("damage")) r.fail(path + "damage", "outside damageMin..damageMax");
                v.damage = v.damageMin;
            }
            if (const json* s = r.find(*row, "sound", path)) {
                if (s->is_string() && !meleeSoundName(s->get<std::string>()).empty()) v.sound = s->get<std::string>();
                else r.fail(path + "sound", "not one of blade, blunt, saw, light, scissors");
            }
            out.melee[kind] = v;
        }
    }
    r.integer(doc, "cerberusBite", "", out.cerberusBite);
    // The tuples carry pointers, so writing through dest fills out itself.
    for (auto [group, names, dest] :
         {std::tuple{"armor", &kinds.armor, &out.armor}, std::tuple{"shield", &kinds.shield, &out.shield}}) {
        const json* obj = r.object(doc, group, "");
        if (!obj) continue;
        for (const std::string& kind : *names) {
            int v = 0;
            r.integer(*obj, kind, std::string(group) + ".", v);
            (*dest)[kind] = v;
        }
    }
    for (auto [name, dest] : {std::pair{"trap", &out.trap}, std::pair{"landMine", &out.landMine}}) {
        const json* obj = r.object(doc, name, "");
        if (!obj) continue;
        r.integer(*obj, "damage", std::string(name) + ".", dest->damage);
        r.integer(*obj, "force", std::string(name) + ".", dest->force);
    }
    return out;
}

}  // namespace content::items
