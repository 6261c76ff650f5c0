#pragma once
// The hwacha's arrow: it flies and sticks as the bow's does.
#include "combat/ArrowFlight.h"

namespace game {

class ArrowHawa : public ArrowFlight {};

}  // namespace game
