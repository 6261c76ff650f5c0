#pragma once
// The arrow of the bow and the crossbow.
#include "combat/ArrowFlight.h"

namespace game {

class ArrowBullet : public ArrowFlight {};

}  // namespace game
