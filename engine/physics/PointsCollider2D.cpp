/*
 * Keeps a collider's outline as local points, refuses a whole new list if one point is not finite,
 * and hands the points out offset and in the body's frame.
 */
#include "engine/physics/PointsCollider2D.h"

#include "engine/core/Assert.h"
#include "engine/physics/B2Convert.h"

namespace engine {

void PointsCollider2D::setPoints(std::vector<Vec2> points) {
    for (Vec2 p : points)
        if (!ENGINE_ASSERT(finite(p), "non-finite collider point")) return;
    points_ = std::move(points);
    shapeChanged();
}

std::vector<Vec2> PointsCollider2D::pointsInBody(const Affine2& toBody) const {
    std::vector<Vec2> p;
    p.reserve(points_.size());
    for (Vec2 v : points_) p.push_back(toBody.apply(v + offset()));
    return p;
}

}  // namespace engine
