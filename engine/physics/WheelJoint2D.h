#pragma once
// A wheel on a sprung axle. The joint sits on the chassis; the connected body is the wheel.
// Positive motor speed rolls the wheel toward +x.
#include "engine/physics/Joint2D.h"

namespace engine {

class WheelJoint2D final : public Joint2D {
public:
    // The suspension axis is `angleDeg` in the chassis object's frame (90: straight up).
    void setSuspension(float frequency, float dampingRatio, float angleDeg = 90);
    float suspensionFrequency() const { return frequency_; }
    float suspensionDampingRatio() const { return dampingRatio_; }
    float suspensionAngle() const { return angle_; }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    void setMotor(float speedDegPerS, float maxTorque);
    float motorSpeed() const { return speed_; }
    float maxMotorTorque() const { return maxTorque_; }

protected:
    b2Joint* create(b2World& world, const Frame& f) override;

private:
    void applyMotor();
    float frequency_ = 2, dampingRatio_ = 0.7f, angle_ = 90;
    bool useMotor_ = false;
    float speed_ = 0, maxTorque_ = 10000;
};

}  // namespace engine
