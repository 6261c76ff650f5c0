/*
 * Destroys the bullet on any collision, first spawning `Effect` at the position of what it struck
 * if that is a body piece.
 */
#include "combat/BulletMagic.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "fighters/interfaces/IBodyDamage.h"

namespace game {

std::vector<std::string> BulletMagic::missingFields() const {
    if (Effect) return {};
    return {"Effect"};
}

void BulletMagic::Spawn_Topping(const engine::Template& t, engine::Transform& place) {
    if (!t) return;
    world().instantiate(t, place.position(), 0.f);
}

// A collision without a game object spawns nothing.
void BulletMagic::onCollisionEnter(const engine::Collision2D& c) {
    if (c.gameObject && c.gameObject->getComponent<IBodyDamage>()) Spawn_Topping(Effect, c.gameObject->transform());
    world().destroy(&gameObject());
}

}  // namespace game
