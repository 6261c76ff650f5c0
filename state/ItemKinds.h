#pragma once
// The 63 item kinds in one table: every use of a kind (button handlers, templates, display names,
// groups, placement rules, counting, find lists, tutorial steps, reward locks, analytics events)
// reads its row here. Rows are in the order of the selection flags.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "state/Equids.h"
#include "state/SelectionFlags.h"
#include "state/TextManager.h"

namespace game {

// Named after each kind's button handler (the button's object carries the same name).
enum class ItemKind : int {
    Ragdoll_Xam,
    Android_Xam,
    Bambo_Xam,
    Shield_Iron,
    Shield_Magic,
    Shield_Police,
    Shield_Power,
    Shield_Roman,
    Shield_Wooden,
    Rang_Bow,
    Rang_Cross,
    Rang_Flame,
    Rang_Javalin,
    Rang_Machine,
    Rang_Magic,
    Rang_Ninja,
    Rang_Pistol,
    Rang_Rifle,
    Rang_Rocket,
    Rang_Shotgun,
    Rang_Sniper,
    Rang_Sonic,
    Rang_Stone,
    Rang_Tesla,
    Rang_XM25,
    Armor_Miliki,
    Armor_Iron,
    Armor_Samurai,
    Armor_Persian,
    Armor_Star,
    Armor_Roman,
    Armor_Leather,
    Stab_Woon,
    Stab_Arbiter,
    Stab_Axe,
    Stab_Cerberus,
    Stab_ChainSword,
    Stab_ChainSaw,
    Stab_Hammer,
    Stab_Knife,
    Stab_LightBlue,
    Stab_LightRed,
    Stab_Mace,
    Stab_Pike,
    Stab_PowerPan,
    Stab_Scissors,
    Stab_Shovel,
    Stab_Stormbreaker,
    Stab_Sword,
    MC_Trap,
    MC_Landmine,
    MC_Ballisa,
    MC_Trebuechet,
    MC_Canon,
    MC_Hwacha,
    MC_Paner,
    Pet_Dragon,
    Pet_Horse,
    Pet_Camel,
    Pet_Wolf,
    Pet_Elephants,
    Pet_Saber,
    Pet_Eagle
};
constexpr int kItemKindCount = 63;

enum class ItemGroup { Fighter, Shield, Ranged, Armor, Melee, Machine, Pet };
// What a tap on a half does with the kind selected.
enum class Placement {
    SideLimit,  // a fighter: refused with the side's limit panel while the side counts more than 9
    Always,     // placed at every short tap
    Never,      // nothing is placed
};
enum class TutorialRule {
    None,
    Order,  // during the tutorial: one Left, then one Right
    One,    // during the tutorial: one in all, on either half
};
// The find list of GameManager fired for the tapped side after the item is placed.
enum class FindList { None, Stab, Gun, Pet, Armor, Shield };
// The tutorial step a kind's button runs (the rest of the handler is a plain one, with the
// interstitial asked only once the tutorial is done).
enum class TutorialStep { None, Hint1, Hint4b, Hint5b };
// The GameController lock a reward kind's button tests before anything else.
enum class RewardLock { None, LightBlue, LightRed, Tesla, Star };

struct ItemKindInfo {
    ItemKind kind;
    std::string_view handler;   // "Stab_Axe"
    std::string_view flagName;  // "isAxe", as the event lines name a selection
    bool SelectionFlags::*flag;
    ItemGroup group;
    engine::Template Equids::*left;
    engine::Template Equids::*right;
    std::string_view leftTemplate;  // the registered template names that fill `left` and `right`
    std::string_view rightTemplate;
    std::string TextManager::*displayName;
    Placement placement;
    TutorialRule tutorial;
    bool counted;  // joins its side's combatant count
    FindList findList;
    TutorialStep tutorialStep;
    RewardLock rewardLock;
    std::string_view analyticsEvent;
};

std::span<const ItemKindInfo> itemKinds();
const ItemKindInfo& itemKind(ItemKind kind);
// The row whose handler (button object name) is `handler`, or null.
const ItemKindInfo* findItemKind(std::string_view handler);
// Picker category tab of a group: 0 fighters, 1 melee, 2 ranged, 3 armour and shields,
// 4 machines and hazards, 5 pets.
int categoryTab(ItemGroup group);
// Fills every template field of the record with the table's template names.
void fillEquids(Equids& equids);

}  // namespace game
