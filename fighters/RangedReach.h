#pragma once
// How far a fighter holding a ranged kind stands off to fire (its `limitX2`), from the same table
// the pick-up tunes the fighter by; 0 for a kind the table does not list. A stream weapon's
// projectile reaches that far.
#include "state/ItemTypes.h"

namespace game {

float rangedReach(ItemTypeRanged kind);

}  // namespace game
