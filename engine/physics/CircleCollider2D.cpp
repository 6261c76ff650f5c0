/*
 * Feeds Box2D one circle per collider; a rejected radius leaves the old one and its fixture in
 * place.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/ShapeList.h"

namespace engine {

void CircleCollider2D::setRadius(float r) {
    if (!ENGINE_ASSERT(std::isfinite(r) && r > 0, "circle radius must be finite and above 0")) return;
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    // Column lengths are the axis scales: scales 2 and 3 turn radius 0.5 into 1.5.
    float scale = std::max(toBody.column0().length(), toBody.column1().length());
    out.addCircle(toBody.apply(offset()), radius_ * scale);
}

}  // namespace engine
