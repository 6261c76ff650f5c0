#pragma once
// The items' values (assets/data/items.json): damage range, first damage, push and sound family of
// every melee weapon, the cerberus bite, the health bonus of every armour set and shield, and the hazards'
// damage and push. A missing or bad value keeps its default and is reported with file and field.
#include <map>
#include <string>
#include <vector>

namespace content::items {

struct MeleeValues {
    int damageMin = 20;  // included
    int damageMax = 40;  // excluded (equal to the minimum: always the minimum)
    int damage = 30;     // what a pet struck before the weapon's first roll takes; within the range
    int force = 2000;
    std::string sound = "blade";  // blade, blunt, saw, light or scissors
};

struct HazardValues {
    int damage = 10;
    int force = 2000;
};

struct ItemValues {
    std::map<std::string, MeleeValues> melee;  // by weapon kind name ("Sword")
    int cerberusBite = 40;
    std::map<std::string, int> armor;   // by armour kind name ("IronArmor")
    std::map<std::string, int> shield;  // by shield kind name ("Shield_Iron")
    HazardValues trap, landMine;

    // The named row, or the defaults (reported once by the reader when missing).
    MeleeValues meleeOf(const std::string& kind) const;
    int armorOf(const std::string& kind) const;
    int shieldOf(const std::string& kind) const;
};

// Reads the text of a values file; `kinds` names the rows every group must have. Every problem is
// added to `errors` as "<file>: <field>: <what>".
struct ItemKindNames {
    std::vector<std::string> melee, armor, shield;
};
ItemValues parseItemValues(const std::string& text, const std::string& fileName, const ItemKindNames& kinds,
                           std::vector<std::string>& errors);
// Reads and parses a values file; one that cannot be read gives the defaults and one error.
ItemValues loadItemValues(const std::string& path, const ItemKindNames& kinds, std::vector<std::string>& errors);
// The sound effect name of a melee sound family ("blade" -> "melee_blade"); empty for an unknown one.
std::string meleeSoundName(const std::string& family);

}  // namespace content::items
