#include "combat/ArrowFlight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"

namespace game {

std::vector<std::string> ArrowFlight::missingFields() const {
    if (getComponent<engine::Rigidbody2D>()) return {};
    return {"Rigidbody2D"};
}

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
    }
    if (!c.gameObject) return;
    // It sticks in a body piece, and in a machine or a pet too: standing still and solid inside
    // one it would shove it about.
    if (!c.gameObject->getComponent<IBodyDamage>() && !c.gameObject->getComponent<IMachineDamage>() &&
        !c.gameObject->getComponent<IPetDamage>())
        return;
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setTrigger(true);
    transform().setParent(&c.gameObject->transform(), true);
}

}  // namespace game
