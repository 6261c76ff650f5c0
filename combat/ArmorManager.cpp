#include "combat/ArmorManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "fighters/interfaces/IBodyDamage.h"

namespace game {

void ArmorManager::onTriggerEnter(engine::Collider2D& other) {
    if (i != 0) return;
    auto* body = other.gameObject().getComponent<IBodyDamage>();
    if (!body) return;
    // Blocked before the call: a bonus that somehow leads back here cannot be given twice.
    i = 1;
    body->TakeDamage_Armor(healthy);
}

}  // namespace game
