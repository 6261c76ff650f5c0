/*
 * Schedules the removal once, treating a negative time as zero.
 */
#include "combat/Lifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void Lifetime::start() { world().destroy(&gameObject(), seconds > 0 ? seconds : 0); }

}  // namespace game
