/*
 * Starts as a unit square around the local origin and passes its points, in body space, to
 * ShapeList::addPolygon.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D()
    : PointsCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

void PolygonCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    out.addPolygon(pointsInBody(toBody));
}

}  // namespace engine
