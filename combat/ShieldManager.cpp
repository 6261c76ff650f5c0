/*
 * Pays out the shield's one-time bonus, with i as the latch.
 */
#include "combat/ShieldManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"

namespace game {

void ShieldManager::onCollisionEnter(const engine::Collision2D& collision) {
    if (i != 0 || !collision.gameObject) return;
    auto* body = collision.gameObject->getComponent<IBodyDamage>();
    if (!body) return;
    // Set before the call, so a contact raised during it pays nothing.
    i = 1;
    body->TakeDamage_Shield(healthy);
}

}  // namespace game
