#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    std::vector<Vec2> p;
    p.reserve(points_.size());
    for (Vec2 v : points_) p.push_back(toBody.apply(v + offset()));
    out.addPolygon(p);
}

}  // namespace engine
