/*
 * Caches the javelin's body, then sets its angle from the velocity each frame until contact.
 */
#include "combat/MoveJavan.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void MoveJavan::start() { rb = getComponent<engine::Rigidbody2D>(); }

void MoveJavan::update() {
    if (isHit) return;
    if (engine::Rigidbody2D* b = rb.get()) {
        const engine::Vec2 v = b->velocity();
        // Velocity (3, 3) gives 45 degrees.
        transform().setRotation(std::atan2(v.y, v.x) * engine::kRad2Deg);
    }
}

}  // namespace game
