#pragma once
// Welds two bodies in their placement at the time the joint is made. Frequency 0 is rigid.
#include "engine/physics/Joint2D.h"

namespace engine {

class FixedJoint2D final : public Joint2D {
public:
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* create(b2World& world, const Frame& f) override;

private:
    void applySpring();
    float frequency_ = 0, dampingRatio_ = 0;
};

}  // namespace engine
