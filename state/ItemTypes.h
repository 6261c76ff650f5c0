#pragma once
// The kinds of items a fighter can take, and of the machines and hazards placed on the field; the
// values are stored in the item and machine templates.
#include <cstdint>

namespace game {

enum class ItemTypeStabbing : int32_t {
    Point_2 = 0,
    Woonden = 1,
    Arbiter = 2,
    Axe = 3,
    Cerberus = 4,
    ChainSword = 5,
    ChainSaw = 6,
    Hammer = 7,
    Knife = 8,
    LightBlue = 9,
    LightRed = 10,
    Mace = 11,
    Pike = 12,
    PowerPan = 13,
    Scissor = 14,
    Shovel = 15,
    Stormbreaker = 16,
    Sword = 17,
};

enum class ItemTypeRanged : int32_t {
    Cross = 0,
    Bow = 1,
    Flame = 2,
    Javalin = 3,
    Machine = 4,
    Magic = 5,
    Ninja = 6,
    Piston = 7,
    Rifle = 8,
    Rocket = 9,
    Shotgun = 10,
    Sniper = 11,
    Sonic = 12,
    Stone = 13,
    Tesla = 14,
    XM25 = 15,
};

enum class ItemTypeArmor : int32_t {
    MilitaryArmor = 0,
    IronArmor = 1,
    LeatherArmor = 2,
    SamuraiArmor = 3,
    RomanArmor = 4,
    PersidenArmor = 5,
    StarArmor = 6,
};

enum class ItemTypeShield : int32_t {
    Shield_Iron = 0,
    Shield_Magic = 1,
    Shield_Police = 2,
    Shield_Power = 3,
    Shield_Roman = 4,
    Shield_Wooden = 5,
};

// Siege machines, and the other kinds of their picker group. Only Ballista to Panzer shoot.
enum class MachineType : int32_t {
    Trap = 0,
    LandMine = 1,
    Ballista = 2,
    Trebuchet = 3,
    Canon = 4,
    Hwacha = 5,
    Panzer = 6,
    Dragon = 7,
};

}  // namespace game
