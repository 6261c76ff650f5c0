#include "combat/Cerberus_Col.h"

#include "combat/CombatNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collision2D.h"
#include "fighters/IBodyDamage.h"
#include "state/HitAttacker.h"

namespace game {

void Cerberus_Col::onCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* o = collision.gameObject;
    if (!o) return;
    const char* target = isLeft ? combat_names::kFighterRightLayer : combat_names::kFighterLeftLayer;
    if (o->layer() != engine::Layers::nameToLayer(target)) return;
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    if (auto* body = o->getComponent<IBodyDamage>()) body->TakeDamage_Stab(Damage, kForce);
}

}  // namespace game
