#pragma once
// Drives one test ragdoll from the keyboard, to try out walking, mirroring and gripping a rifle or
// an axe: A/D (or the arrow keys) step, G plays the walk slowly, K and L mirror the body, P and O
// grip and drop the rifle; Riu and Riu2 grip and drop the axe. Legs are posed through the pieces'
// Blance; items are welded to the lower arms with fixed joints.
//
// Event lines: `step Left|Right` when a step starts, `mirror -1|1` on K and L, and
// `joints rifle N` / `joints axe N` when an item's count of fixed joints changes.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class Movement : public engine::Component {
public:
    // The walk keys' axis: its raw value decides whether a step starts, its smoothed value which way.
    static constexpr const char* kTestedAxis = "Horizontal";
    static constexpr const char* kReadAxis = "Horizontal";
    // Animation states of animTest the keys play.
    static constexpr const char* kWalkRightState = "WalkRight";
    static constexpr const char* kWalkLeftState = "WalkLeft";
    // Methods called by name after a delay.
    static constexpr const char* kResumeWalkAnimation = "ResumeWalkAnimation";
    static constexpr const char* kSlowWalkAnimation = "SlowWalkAnimation";
    static constexpr const char* kShowRifle = "ShowRifle";
    // A push is one frame's worth of force at the nominal frame time, whatever the refresh rate.
    static constexpr float kNominalFrame = 1.0f / 60.0f;
    static constexpr float kForceScale = 1000;
    static constexpr float kSlowWalkSpeed = 0.3f;
    static constexpr float kAnimationDelay = 0.2f;
    static constexpr float kShowRifleDelay = 0.1f;
    static constexpr float kAxeTick = 0.1f;
    static constexpr int kAxeWeldCount = 2;
    // Leg targets while the rifle is gripped (degrees).
    static constexpr float kRifleUpLegL = 25, kRifleUpLegR = -10, kRifleLowerLegR = -10;

    engine::Ref<engine::GameObject> leftLeg;
    engine::Ref<engine::GameObject> rightLeg;
    engine::Ref<engine::Rigidbody2D> leftLegRB;         // fetched at the first frame
    engine::Ref<engine::Rigidbody2D> rightLegRB;        // fetched at the first frame
    engine::Ref<engine::Animator> anim;                 // fetched at the first frame; not used otherwise
    float speed = 2;                                    // step force scale
    float jumpHeight = 2;                               // not used
    float legWait = 0.5f;                               // seconds between the two pushes of a step
    std::vector<engine::Ref<engine::GameObject>> body;  // mirrored by K and L
    engine::Ref<engine::Animator> animTest;             // the walk the keys play
    engine::Ref<engine::GameObject> ak_47;              // the rifle
    engine::Ref<engine::GameObject> riu;                // the axe
    engine::Ref<engine::GameObject> pointGun;           // where the gripped rifle goes
    engine::Ref<engine::GameObject> pointRiu;           // where (and how turned) the gripped axe goes
    engine::Ref<engine::Rigidbody2D> UpHandR, UpHandL;  // not used
    engine::Ref<engine::Rigidbody2D> lowerHandR, lowerHandL;
    engine::Ref<engine::Rigidbody2D> UpLegR, UpLegL;
    engine::Ref<engine::Rigidbody2D> lowerLegR;
    engine::Ref<engine::Rigidbody2D> loweLegL;  // not used
    engine::Ref<engine::FixedJoint2D> joint1;   // the rifle to the right lower arm, or the axe
    engine::Ref<engine::FixedJoint2D> joint2;   // the rifle to the left lower arm

    void Gun();
    void Gun2();
    void Riu();
    void Riu2();
    engine::Routine StepLeft(float seconds);
    engine::Routine StepRight(float seconds);
    engine::Routine AttachAxe(float start);
    void ResumeWalkAnimation();
    void SlowWalkAnimation();
    void ShowRifle();

    void start() override;
    void update() override;

private:
    void push(engine::Rigidbody2D* leg, float direction);
    void playWalk(const char* state, bool rewind, float animSpeed);
    void setTarget(engine::Rigidbody2D* piece, float degrees);
    void mirror(float x);
    // Destroys every fixed joint on the item that ties it to a lower arm.
    void release(engine::GameObject* item);
    engine::FixedJoint2D* weld(engine::GameObject& item, engine::Rigidbody2D* to);
    void reportJoints();

    int rifleJoints_ = 0;
    int axeJoints_ = 0;
};

}  // namespace game
