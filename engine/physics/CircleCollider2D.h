#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// The radius scales by the larger of the object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
