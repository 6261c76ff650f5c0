/*
 * Checks the layer of the touched object against the other side's fighter layer before it looks
 * for a body piece, then deals stab damage with a fixed force.
 */
#include "combat/Cerberus_Col.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/HitAttacker.h"
#include "state/Side.h"

namespace game {

void Cerberus_Col::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    if (!o) return;
    if (o->layer() != sideInfo(opposite(sideOf(isLeft))).fighterLayer) return;
    // Keeps the attacker known while TakeDamage_Stab runs.
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    if (auto* body = o->getComponent<IBodyDamage>()) body->TakeDamage_Stab(Damage, kForce);
}

}  // namespace game
