/*
 * Keeps one constant list of item kinds for each tab and hands them out by tab number. The spans
 * returned point straight into these arrays, which last for the whole run, so a caller may keep
 * one and has nothing to free.
 */
#include "content/PickerLayout.h"

namespace content {

namespace {
using K = game::ItemKind;
constexpr K kFighters[] = {K::Ragdoll_Xam, K::Android_Xam, K::Bambo_Xam};
constexpr K kMelee[] = {K::Stab_Woon,         K::Stab_Knife,    K::Stab_Sword,    K::Stab_Axe,       K::Stab_Pike,
                        K::Stab_ChainSword,   K::Stab_Hammer,   K::Stab_Scissors, K::Stab_Mace,      K::Stab_Shovel,
                        K::Stab_ChainSaw,     K::Stab_PowerPan, K::Stab_LightRed, K::Stab_LightBlue, K::Stab_Arbiter,
                        K::Stab_Stormbreaker, K::Stab_Cerberus};
constexpr K kRanged[] = {K::Rang_Bow,   K::Rang_Cross,   K::Rang_Stone, K::Rang_Ninja,  K::Rang_Javalin, K::Rang_Pistol,
                         K::Rang_Magic, K::Rang_Shotgun, K::Rang_Rifle, K::Rang_Sniper, K::Rang_Machine, K::Rang_Rocket,
                         K::Rang_Tesla, K::Rang_Flame,   K::Rang_Sonic, K::Rang_XM25};
constexpr K kEquipment[] = {K::Armor_Leather, K::Armor_Iron,    K::Armor_Samurai, K::Armor_Roman, K::Armor_Persian,
                            K::Armor_Miliki,  K::Armor_Star,    K::Shield_Wooden, K::Shield_Iron, K::Shield_Roman,
                            K::Shield_Magic,  K::Shield_Police, K::Shield_Power};
// The list an item stands in decides its tab, not the prefix of its name: Pet_Dragon is offered
// with the machines.
constexpr K kMachines[] = {K::MC_Trap,  K::MC_Landmine, K::MC_Ballisa, K::MC_Trebuechet,
                           K::MC_Canon, K::MC_Hwacha,   K::MC_Paner,   K::Pet_Dragon};
constexpr K kPets[] = {K::Pet_Horse, K::Pet_Camel, K::Pet_Wolf, K::Pet_Elephants, K::Pet_Saber, K::Pet_Eagle};
}  // namespace

std::span<const game::ItemKind> pickerTab(int tab) {
    switch (tab) {
    case 0: return kFighters;
    case 1: return kMelee;
    case 2: return kRanged;
    case 3: return kEquipment;
    case 4: return kMachines;
    case 5: return kPets;
    }
    // A tab number outside 0 to 5 ends here with an empty span, so looping over it does nothing.
    return {};
}

}  // namespace content
