#include "combat/ArrowFlight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/IBodyDamage.h"

namespace game {

void ArrowFlight::start() { rb = getComponent<engine::Rigidbody2D>(); }

void ArrowFlight::update() {
    if (isHit) return;
    if (engine::Rigidbody2D* b = rb.get()) {
        const engine::Vec2 v = b->velocity();
        transform().setRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
    }
}

void ArrowFlight::onCollisionEnter(const engine::Collision2D& c) {
    isHit = true;
    if (engine::Rigidbody2D* b = rb.get()) {
        b->setVelocity({});
        b->setKinematic(true);
    } else {
        engine::log::error(engine::str("arrow '", gameObject().name(), "' has no rigid body"));
    }
    if (!c.gameObject || !c.gameObject->getComponent<IBodyDamage>()) return;
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
    transform().setParent(&c.gameObject->transform(), true);
}

}  // namespace game
