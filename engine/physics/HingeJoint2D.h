#pragma once
// A pin between two bodies. The angle is the own body's turn relative to the connected body,
// measured from their placement when the joint was made; on a mirrored object angles, limits
// and the motor are mirrored too, so a mirrored body bends as the mirror image.
#include "engine/physics/Joint2D.h"

namespace engine {

class HingeJoint2D final : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    void setLimits(float lowerDeg, float upperDeg);
    float lowerLimit() const { return lower_; }
    float upperLimit() const { return upper_; }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    void setMotor(float speedDegPerS, float maxTorque);
    // Degrees; 0 before the joint is made.
    float jointAngle() const;

protected:
    b2Joint* create(b2World& world, const Frame& f) override;

private:
    void applyLimits();
    void applyMotor();
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 359;
    bool useMotor_ = false;
    float speed_ = 0, maxTorque_ = 10000;
};

}  // namespace engine
