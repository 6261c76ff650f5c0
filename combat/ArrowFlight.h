#pragma once
// What the arrow kinds share: they turn along their velocity until they touch something, stop
// dead there, and stick into a body piece, a machine or a pet.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/TemplateParts.h"

namespace game {

class ArrowFlight : public engine::Component, public ITemplateParts {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool isHit = false;

    // A body to fly on.
    std::vector<std::string> missingFields() const override;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& c) override;
};

}  // namespace game
