#pragma once
// The magic orb: on a body piece it leaves its burst there; it goes at its first contact.
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "state/TemplateParts.h"

namespace game {

class BulletMagic : public engine::Component, public ITemplateParts {
public:
    engine::Template Effect;  // made on the body piece hit

    // A copy of `t` at `place`'s position; this component does not remove it.
    void Spawn_Topping(const engine::Template& t, engine::Transform& place);

    // Its burst.
    std::vector<std::string> missingFields() const override;

    void onCollisionEnter(const engine::Collision2D& c) override;
};

}  // namespace game
