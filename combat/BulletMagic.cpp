#include "combat/BulletMagic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "fighters/IBodyDamage.h"

namespace game {

void BulletMagic::Spawn_Topping(const engine::Template& t, engine::Transform& place) {
    if (!t) {
        engine::log::error(engine::str("magic projectile '", gameObject().name(), "' has no effect"));
        return;
    }
    world().instantiate(t, place.position(), 0.f);
}

void BulletMagic::onCollisionEnter(const engine::Collision2D& c) {
    if (c.gameObject && c.gameObject->getComponent<IBodyDamage>()) Spawn_Topping(Effect, c.gameObject->transform());
    world().destroy(&gameObject());
}

}  // namespace game
