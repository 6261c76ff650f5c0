/*
 * Runs a Box2D revolute joint in degrees, as seen from an object that may be mirrored. The setters
 * store limits and motor values even before a joint exists; applyLimits() and applyMotor() pass
 * them to a live joint, and create() reads them for a new one. The conversion stands in both
 * places, so a change to one needs the other.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/JointDefinition.h"

namespace engine {

namespace {
b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimits();
}

void HingeJoint2D::setLimits(float lowerDeg, float upperDeg) {
    if (!ENGINE_ASSERT(std::isfinite(lowerDeg) && std::isfinite(upperDeg), "non-finite hinge limits")) return;
    // Bounds given the wrong way round are put in order: (90, -30) is kept as -30 to 90.
    lower_ = std::min(lowerDeg, upperDeg);
    upper_ = std::max(lowerDeg, upperDeg);
    applyLimits();
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyMotor();
}

void HingeJoint2D::setMotor(float speedDegPerS, float maxTorque) {
    if (!ENGINE_ASSERT(std::isfinite(speedDegPerS) && std::isfinite(maxTorque), "non-finite motor")) return;
    speed_ = speedDegPerS;
    maxTorque_ = std::max(0.f, maxTorque);
    applyMotor();
}

float HingeJoint2D::jointAngle() const {
    // The sign turns Box2D's angle back into the object's own sense, matching the stored limits.
    return joint() ? revolute(joint())->GetJointAngle() * kRad2Deg * mirrorSign() : 0.f;
}

void HingeJoint2D::applyLimits() {
    if (!joint()) return;
    float m = mirrorSign();
    // Mirroring negates the angles and so swaps the bounds: 10 to 60 degrees becomes -60 to -10.
    // Without the swap lower would exceed upper, which Box2D asserts against.
    float lo = (m > 0 ? lower_ : -upper_) * kDeg2Rad, hi = (m > 0 ? upper_ : -lower_) * kDeg2Rad;
    revolute(joint())->SetLimits(lo, hi);
    revolute(joint())->EnableLimit(useLimits_);
}

void HingeJoint2D::applyMotor() {
    if (!joint()) return;
    revolute(joint())->SetMotorSpeed(speed_ * kDeg2Rad * mirrorSign());
    revolute(joint())->SetMaxMotorTorque(maxTorque_);
    revolute(joint())->EnableMotor(useMotor_);
    joint()->GetBodyA()->SetAwake(true);
    joint()->GetBodyB()->SetAwake(true);
}

b2Joint* HingeJoint2D::create(b2World& world, const Frame& f) {
    b2RevoluteJointDef d;
    jointDefinition::fill(d, f);
    d.referenceAngle = f.referenceAngle;
    d.enableLimit = useLimits_;
    d.lowerAngle = (f.mirror > 0 ? lower_ : -upper_) * kDeg2Rad;
    d.upperAngle = (f.mirror > 0 ? upper_ : -lower_) * kDeg2Rad;
    d.enableMotor = useMotor_;
    d.motorSpeed = speed_ * kDeg2Rad * f.mirror;
    d.maxMotorTorque = maxTorque_;
    return world.CreateJoint(&d);
}

}  // namespace engine
