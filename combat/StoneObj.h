#pragma once
// A thrown stone, star or javelin: it counts only what lies on the other side's fighter layer,
// and a javelin sticks into the body piece it hurts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/TemplateParts.h"

namespace game {

class StoneObj : public engine::Component, public ITemplateParts {
public:
    // --- template data ---
    int damage = 0;
    int damage_Min = 0;
    int damage_Max = 0;  // excluded
    int force = 0;
    bool isLeft = true;  // thrown by the Left side
    engine::Ref<engine::Rigidbody2D> rb;
    bool isJava = false;

    // A body to fly on; a javelin also the box it sticks with.
    std::vector<std::string> missingFields() const override;

    void start() override;
    void onCollisionEnter(const engine::Collision2D& c) override;
};

}  // namespace game
