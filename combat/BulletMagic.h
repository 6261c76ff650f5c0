#pragma once
// The magic orb: on a body piece it leaves its burst there; it goes at its first contact.
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class BulletMagic : public engine::Component {
public:
    engine::Template Effect;  // made on the body piece hit

    // A copy of `t` at `place`'s position; this component does not remove it.
    void Spawn_Topping(const engine::Template& t, engine::Transform& place);

    void onCollisionEnter(const engine::Collision2D& c) override;
};

}  // namespace game
