#pragma once
// The templates of the items that lie on the field: 17 melee weapons, 16 ranged weapons, 7 armour
// sets, 6 shields, the trap and the land mine, each for both sides, under the names of the kind
// table. One row per kind in one table per group; one builder per group makes every row's copy.
//
// Every item is one object with its picture, a dynamic body and a box collider, on the Item layer
// with its side's item tag (hazards: the Hazard layer, no tag), named as its template, plus named
// children where later parts attach: a ranged weapon's "BulletSpawnPoint" (muzzle, its right axis
// the firing direction), the cerberus's "Heads" (its bite, switched off until the weapon is
// gripped), an armour set's trigger, which is how a fighter reaches it.
#include <span>
#include <string_view>

#include "state/ItemTypes.h"
#include "engine/core/Math.h"
#include "state/ItemKinds.h"

namespace engine {
class World;
}

namespace content::items {

inline constexpr const char* kLandMineBlast = "LandMineBlast";
inline constexpr float kLandMineBlastScale = 5;  // against the rocket's blast: half a fighter's height across
inline constexpr const char* kBulletSpawnPoint = "BulletSpawnPoint";
inline constexpr const char* kCerberusHeads = "Heads";
inline constexpr const char* kTrapSnapState = "Snap";

struct MeleeRow {
    game::ItemKind kind;
    game::ItemTypeStabbing type;
    std::string_view name;  // key of its values
};
struct RangedRow {
    game::ItemKind kind;
    game::ItemTypeRanged type;
    engine::Vec2 muzzle;  // fraction of the picture, from its lower left
    float mass = 1;       // of its body: a heavy one-hand item swings its raised arm about the aim
};
struct ArmorRow {
    game::ItemKind kind;
    game::ItemTypeArmor type;
    std::string_view name;
};
struct ShieldRow {
    game::ItemKind kind;
    game::ItemTypeShield type;
    std::string_view name;
};

std::span<const MeleeRow> meleeRows();
std::span<const RangedRow> rangedRows();
std::span<const ArmorRow> armorRows();
std::span<const ShieldRow> shieldRows();

// Registers both sides' templates of every row, the trap, the land mine and the mine's blast.
// Returns how many item templates were registered.
int registerItems(engine::World& world);

}  // namespace content::items
