#pragma once
#include "engine/physics/PointsCollider2D.h"

namespace engine {

// An open line of segments, solid from both sides.
class EdgeCollider2D final : public PointsCollider2D {
public:
    EdgeCollider2D();

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;
};

}  // namespace engine
