/*
 * Polls the keyboard each frame and turns it into leg pushes, walk animation, mirroring and item
 * grips. Steps and the axe grip run as routines that spread their work over time, while delayed
 * invokes restart the animation and show the rifle again. A grip places the item first and then
 * welds it to the lower arms; letting go searches the item's own joints. Both grips end in a joint
 * count that is emitted only when it differs from the last one.
 */
#include "fighters/Movement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "fighters/Blance.h"

namespace game {

using engine::Input;
using engine::Key;

// A leg left unset, or one without a rigid body, is tolerated: its reference stays as it was, and
// push skips a null body.
void Movement::start() {
    if (auto* l = leftLeg.get()) leftLegRB = l->getComponent<engine::Rigidbody2D>();
    if (auto* r = rightLeg.get()) rightLegRB = r->getComponent<engine::Rigidbody2D>();
    anim = getComponent<engine::Animator>();
}

void Movement::update() {
    if (Input::getAxisRaw(kTestedAxis) != 0) {
        if (Input::getAxis(kReadAxis) > 0) {
            // Speed 0 holds the rewound walk still until ResumeWalkAnimation sets it running after
            // kAnimationDelay.
            playWalk(kWalkRightState, true, 0);
            invoke(kResumeWalkAnimation, kAnimationDelay, [this] { ResumeWalkAnimation(); });
            engine::events::emit("step Right");
            startRoutine(StepRight(legWait));
        } else {
            playWalk(kWalkLeftState, false, kSlowWalkSpeed);
            engine::events::emit("step Left");
            startRoutine(StepLeft(legWait));
        }
    }
    if (Input::getKeyDown(Key::G)) {
        playWalk(kWalkRightState, true, 0);
        invoke(kSlowWalkAnimation, kAnimationDelay, [this] { SlowWalkAnimation(); });
    }
    if (Input::getKeyDown(Key::K)) mirror(-1);
    if (Input::getKeyDown(Key::L)) mirror(1);
    if (Input::getKeyDown(Key::P)) Gun();
    if (Input::getKeyDown(Key::O)) Gun2();
}

void Movement::playWalk(const char* state, bool rewind, float animSpeed) {
    engine::Animator* a = animTest.get();
    if (!a) return;
    if (rewind) a->rewind();
    a->play(state);
    a->setSpeed(animSpeed);
}

void Movement::ResumeWalkAnimation() {
    if (engine::Animator* a = animTest.get()) {
        a->setSpeed(1);
        a->play(kWalkRightState);
    }
}

void Movement::SlowWalkAnimation() {
    if (engine::Animator* a = animTest.get()) {
        a->setSpeed(kSlowWalkSpeed);
        a->play(kWalkRightState);
    }
}

// The frame time is a constant, so the force does not vary with the real frame rate: speed 2 gives
// 2 * 1000 / 60, about 33.3 along x.
void Movement::push(engine::Rigidbody2D* leg, float direction) {
    if (leg) leg->addForce(engine::Vec2{direction, 0} * (speed * kForceScale * kNominalFrame));
}

// The right leg leads to the left, and StepRight mirrors this. The trailing leg is looked up only
// after the wait, so the push uses the reference as it stands then.
engine::Routine Movement::StepLeft(float seconds) {
    push(rightLegRB.get(), -1);
    co_await engine::wait(static_cast<double>(seconds));
    push(leftLegRB.get(), -1);
}

engine::Routine Movement::StepRight(float seconds) {
    push(leftLegRB.get(), 1);
    co_await engine::wait(static_cast<double>(seconds));
    push(rightLegRB.get(), 1);
}

// Sets the scale outright instead of negating it, so pressing K twice leaves the body mirrored.
// The y scale becomes 1 as well.
void Movement::mirror(float x) {
    for (auto& piece : body)
        if (engine::GameObject* go = piece.get()) go->transform().setLocalScale({x, 1});
    engine::events::emit(x < 0 ? "mirror -1" : "mirror 1");
}

void Movement::setTarget(engine::Rigidbody2D* piece, float degrees) {
    if (!piece) return;
    if (auto* b = piece->getComponent<Blance>()) b->targetRotation = degrees;
}

engine::FixedJoint2D* Movement::weld(engine::GameObject& item, engine::Rigidbody2D* to) {
    auto* joint = item.addComponent<engine::FixedJoint2D>();
    joint->setConnectedBody(to);
    return joint;
}

void Movement::Gun() {
    engine::GameObject* rifle = ak_47.get();
    if (!rifle) return;
    // Hidden while it is moved and welded; ShowRifle brings it back after kShowRifleDelay.
    rifle->setActive(false);
    setTarget(UpLegL.get(), kRifleUpLegL);
    setTarget(UpLegR.get(), kRifleUpLegR);
    setTarget(lowerLegR.get(), kRifleLowerLegR);
    // Moved before the welds are tied: a weld holds the placement it is tied in.
    if (engine::GameObject* at = pointGun.get()) rifle->transform().setPosition(at->transform().position());
    joint1 = weld(*rifle, lowerHandR.get());
    joint2 = weld(*rifle, lowerHandL.get());
    invoke(kShowRifle, kShowRifleDelay, [this] { ShowRifle(); });
    reportJoints();
}

void Movement::ShowRifle() {
    if (engine::GameObject* rifle = ak_47.get()) rifle->setActive(true);
}

void Movement::Gun2() {
    release(ak_47.get());
    reportJoints();
}

void Movement::Riu() {
    engine::GameObject* axe = riu.get();
    if (!axe) return;
    if (engine::GameObject* at = pointRiu.get()) {
        axe->transform().setPosition(at->transform().position());
        axe->transform().setRotation(at->transform().rotation());
    }
    startRoutine(AttachAxe(0));
}

// Counts ticks and welds on reaching kAxeWeldCount. From 0 the count goes to 1, waits, welds at 2,
// waits, and ends at 3, so the weld comes one tick after Riu placed the axe. The equality test
// needs a whole start below 2: 0.5 would pass 1.5 and 2.5 and end without a weld.
engine::Routine Movement::AttachAxe(float start) {
    float count = start;
    for (;;) {
        count += 1;
        if (count == kAxeWeldCount) {
            if (engine::GameObject* axe = riu.get()) {
                joint1 = weld(*axe, lowerHandR.get());
                reportJoints();
            }
        } else if (count > kAxeWeldCount) {
            co_return;
        }
        co_await engine::wait(kAxeTick);
    }
}

void Movement::Riu2() {
    release(riu.get());
    reportJoints();
}

// Goes by the connected body, not by joint1 and joint2, because both grips write joint1. Joints
// tying the item to anything but the lower arms stay.
void Movement::release(engine::GameObject* item) {
    if (!item) return;
    for (auto* joint : item->getComponents<engine::FixedJoint2D>()) {
        engine::Rigidbody2D* to = joint->connectedBody();
        if (to && (to == lowerHandL.get() || to == lowerHandR.get())) engine::destroy(joint);
    }
}

// A missing item counts as 0 joints. Every fixed joint on the item counts, including those not
// tied to an arm.
void Movement::reportJoints() {
    auto count = [](engine::GameObject* item) {
        return item ? static_cast<int>(item->getComponents<engine::FixedJoint2D>().size()) : 0;
    };
    int rifle = count(ak_47.get()), axe = count(riu.get());
    if (rifle != rifleJoints_) engine::events::emit(engine::str("joints rifle ", rifle));
    if (axe != axeJoints_) engine::events::emit(engine::str("joints axe ", axe));
    rifleJoints_ = rifle;
    axeJoints_ = axe;
}

}  // namespace game
