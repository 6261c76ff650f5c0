#pragma once
// The ballista's bolt: it flies by script along an arc from its launch point to its target,
// both read afresh every frame, and sticks into the body piece it meets.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class ArrowBallisa : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;  // launch point, set by the ballista
    engine::Ref<engine::GameObject> target;  // set by the ballista
    float speed = 10;                        // units per second along x
    float launchHeight = 2;                  // arc height; rolled anew at the first frame
    engine::Vec3 movePosition{};
    std::string str;

    // The z angle of `direction`, in degrees.
    static float LookAtTarget(engine::Vec2 direction);

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& c) override;

    // Read-outs of this frame's step (tests).
    float distance() const { return dist; }
    bool stuck() const { return isRun; }

private:
    float playerX = 0;
    float targetX = 0;
    float nextX = 0;
    float dist = 0;
    float baseY = 0;
    float height = 0;
    bool isRun = false;
    engine::Vec2 lastLaunch_{};  // where the launch point was last seen
};

}  // namespace game
