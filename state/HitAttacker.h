#pragma once
// Who deals the damage of an object that hurts, for the `hit` lines: a held weapon fights for its
// holder, a projectile for whoever launched it, a machine, a hazard or the dragon's flame for
// itself. A fighter stands where its child 1 (the distance reference) is.
#include "state/HitReport.h"

namespace engine {
class GameObject;
}

namespace game::hits {

// The attacker behind `dealer` (the weapon, projectile, hazard or flame that touched the target).
Attacker attackerOf(engine::GameObject& dealer);
// The bare body of the fighter `piece` belongs to.
Attacker bareHands(engine::GameObject& piece);
// With the lines on, `shot` remembers who launched it from `launcher` (a gun or a machine).
void rememberLauncher(engine::GameObject* shot, engine::GameObject& launcher);

}  // namespace game::hits
