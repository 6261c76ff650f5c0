/*
 * Passes damage on this object to the PetManager of its direct parent; without either, the hit is
 * lost.
 */
#include "combat/PetHitbox.h"

#include "combat/PetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void PetHitbox::TakeDamage(int damage) {
    engine::Transform* up = transform().parent();
    if (!up) return;
    if (auto* pet = up->gameObject().getComponent<PetManager>()) pet->TakeDamage(damage);
}

}  // namespace game
