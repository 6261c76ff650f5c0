#pragma once
#include "engine/physics/PointsCollider2D.h"

namespace engine {

// A simple polygon, convex or not (a concave one is cut into triangles).
class PolygonCollider2D final : public PointsCollider2D {
public:
    PolygonCollider2D();

protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;
};

}  // namespace engine
