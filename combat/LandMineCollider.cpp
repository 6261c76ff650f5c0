/*
 * Handles a blast in a fixed order: mark the mine spent, note the victim, deal damage, push the
 * trunk, show the effect, report and remove the mine.
 */
#include "combat/LandMineCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/HitAttacker.h"

namespace game {

void LandMineCollider::onCollisionEnter(const engine::Collision2D& collision) {
    // A second piece in the same step finds the mine already spent (it goes at the step's end).
    if (blown_ || !collision.gameObject) return;
    // The damage may remove the piece, so it is held by a reference that can be tested again
    // afterwards.
    engine::Ref<engine::GameObject> piece(collision.gameObject);
    auto* body = piece->getComponent<IBodyDamage>();
    if (!body) return;
    blown_ = true;
    // Read before the damage, while the piece is surely still there to name its fighter.
    std::string who = body->fighterLabel();
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    body->TakeDamage(damage, force);
    if (piece)
        if (auto* hurt = piece->getComponent<IBodyDamage>())
            if (engine::Rigidbody2D* trunk = hurt->fighterTrunk()) trunk->addForce(transform().up() * kPush);
    Spawn_Topping(effect);
    if (!who.empty()) engine::events::emit("mine " + who);
    engine::destroy(&gameObject());
}

void LandMineCollider::Spawn_Topping(const engine::Template& t) {
    if (!t) return;
    engine::instantiate(t, transform().position());
}

}  // namespace game
