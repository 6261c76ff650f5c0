#pragma once
// The order of the item buttons in each of the picker's six tabs (fighters, melee, ranged, armour
// and shields, machines and hazards, pets). The tutorial points at fixed places: the Ragdoll is
// first of the fighters, the sword third of the melee weapons, the pistol sixth of the ranged ones.
#include <array>
#include <span>

#include "state/ItemKinds.h"

namespace content {

inline constexpr int kTabCount = 6;
std::span<const game::ItemKind> pickerTab(int tab);

}  // namespace content
