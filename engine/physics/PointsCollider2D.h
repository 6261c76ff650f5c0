#pragma once
// Base of the colliders shaped by a list of points in local units (edges, polygons).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PointsCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    explicit PointsCollider2D(std::vector<Vec2> initial) : points_(std::move(initial)) {}
    // The points, offset, in the body's frame.
    std::vector<Vec2> pointsInBody(const Affine2& toBody) const;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
