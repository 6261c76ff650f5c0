/*
 * Turns a line of points into one Box2D edge per neighbouring pair.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : PointsCollider2D({{-0.5f, 0}, {0.5f, 0}}) {}

void EdgeCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    std::vector<Vec2> p = pointsInBody(toBody);
    // 4 points give 3 edges; fewer than 2 give none.
    for (size_t i = 0; i + 1 < p.size(); ++i) out.addEdge(p[i], p[i + 1]);
}

}  // namespace engine
