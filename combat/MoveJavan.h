#pragma once
// A javelin in flight turns along its velocity until its first contact.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class MoveJavan : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> rb;
    bool isHit = false;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D&) override { isHit = true; }
};

}  // namespace game
