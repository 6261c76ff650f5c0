/*
 * Drives a Box2D wheel joint from values kept in the component, so they can be set before a joint
 * exists. New suspension values ask for a rebuild, and create() reads them when it makes the
 * joint. Motor values go straight to the live joint through applyMotor(). Both paths negate the
 * speed and turn degrees into radians, so a change to one must be made in the other.
 */
#include "engine/physics/WheelJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/JointDefinition.h"

namespace engine {

namespace {
// The cast is unchecked; it holds because create() makes no other kind of joint.
b2WheelJoint* wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

void WheelJoint2D::setSuspension(float frequency, float dampingRatio, float angleDeg) {
    if (!ENGINE_ASSERT(std::isfinite(frequency) && std::isfinite(dampingRatio) && std::isfinite(angleDeg),
                       "non-finite suspension"))
        return;
    frequency_ = std::max(0.f, frequency);
    dampingRatio_ = std::max(0.f, dampingRatio);
    angle_ = angleDeg;
    requestRebuild();
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    applyMotor();
}

void WheelJoint2D::setMotor(float speedDegPerS, float maxTorque) {
    if (!ENGINE_ASSERT(std::isfinite(speedDegPerS) && std::isfinite(maxTorque), "non-finite motor")) return;
    speed_ = speedDegPerS;
    maxTorque_ = std::max(0.f, maxTorque);
    applyMotor();
}

void WheelJoint2D::applyMotor() {
    if (!joint()) return;
    // Box2D turns counter-clockwise for positive speeds, which rolls a wheel toward -x.
    wheel(joint())->SetMotorSpeed(-speed_ * kDeg2Rad);
    wheel(joint())->SetMaxMotorTorque(maxTorque_);
    wheel(joint())->EnableMotor(useMotor_);
    joint()->GetBodyA()->SetAwake(true);
    joint()->GetBodyB()->SetAwake(true);
}

b2Joint* WheelJoint2D::create(b2World& world, const Frame& f) {
    b2WheelJointDef d;
    jointDefinition::fill(d, f, jointDefinition::Own::AsBodyA);
    Vec2 axis = f.ownShape.applyVector({std::cos(angle_ * kDeg2Rad), std::sin(angle_ * kDeg2Rad)}).normalized();
    // A unit axis has squared length 1, so a value under 0.5 means no usable direction came out;
    // the body's +y stands in.
    if (axis.sqrLength() < 0.5f) axis = {0, 1};
    d.localAxisA = toB2(axis);
    // The conversion depends on the masses of both bodies, so fill() has to run first. At
    // frequency 0 the definition keeps its default of no spring.
    if (frequency_ > 0) b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
    d.enableMotor = useMotor_;
    // A speed of 360 becomes about -6.28 rad/s.
    d.motorSpeed = -speed_ * kDeg2Rad;
    d.maxMotorTorque = maxTorque_;
    return world.CreateJoint(&d);
}

}  // namespace engine
