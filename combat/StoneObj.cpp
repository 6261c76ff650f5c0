/*
 * Ends the flight of a thrown object in one of two ways. start() caches the rigidbody and sets a
 * time limit; a contact on the opposing fighter layer rolls damage and asks for removal after a
 * shorter wait. Contacts on other layers change nothing here.
 */
#include "combat/StoneObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/HitAttacker.h"
#include "state/Side.h"

namespace game {

namespace {
constexpr float kFlightLife = 4;
constexpr float kAfterHit = 1;
}  // namespace

std::vector<std::string> StoneObj::missingFields() const {
    std::vector<std::string> out;
    if (!getComponent<engine::Rigidbody2D>()) out.emplace_back("Rigidbody2D");
    if (isJava && !getComponent<engine::BoxCollider2D>()) out.emplace_back("BoxCollider2D");
    return out;
}

void StoneObj::start() {
    rb = getComponent<engine::Rigidbody2D>();
    world().destroy(&gameObject(), kFlightLife);
}

void StoneObj::onCollisionEnter(const engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject;
    if (!other) return;
    if (other->layer() != sideInfo(opposite(sideOf(isLeft))).fighterLayer) return;
    const hits::Scope by([&] { return hits::attackerOf(gameObject()); });
    if (auto* body = other->getComponent<IBodyDamage>()) {
        damage = engine::Random::range(damage_Min, damage_Max);
        body->TakeDamage(damage, force);
        // A javelin is halted and made kinematic so physics stops driving it, and its box becomes
        // a trigger so it no longer pushes; only then is it parented, to travel with the piece.
        if (isJava) {
            if (engine::Rigidbody2D* b = rb.get()) {
                b->setVelocity({});
                b->setKinematic(true);
            }
            if (auto* box = getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
            transform().setParent(&other->transform(), true);
        }
    }
    // Reached for whatever lies on that layer, even an object without IBodyDamage, which takes no
    // damage.
    world().destroy(&gameObject(), kAfterHit);
}

}  // namespace game
