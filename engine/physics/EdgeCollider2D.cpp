#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        out.addEdge(toBody.apply(points_[i] + offset()), toBody.apply(points_[i + 1] + offset()));
}

}  // namespace engine
