/*
 * Forwards damage to the MachineManager on its direct parent only; with no parent or no manager
 * there, the hit does nothing.
 */
#include "combat/MachineHitbox.h"

#include "combat/MachineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void MachineHitbox::TakeDamage(int damage) {
    engine::Transform* up = transform().parent();
    if (!up) return;
    if (auto* machine = up->gameObject().getComponent<MachineManager>()) machine->TakeDamage(damage);
}

}  // namespace game
