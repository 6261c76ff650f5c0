/*
 * Checks a box's size and hands its four corners, in the body's frame, to the shape list as one
 * convex polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Assert.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ShapeList.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 s) {
    // A rejected size leaves the old one and its shapes in place.
    if (!ENGINE_ASSERT(s.x > 0 && s.y > 0 && finite(s), "box size must be finite and above 0")) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    Vec2 h = size_ * 0.5f, o = offset();
    // Corners are mapped one by one, in order round the outline, so rotation and skew carry
    // through.
    Vec2 corners[4] = {toBody.apply({o.x - h.x, o.y - h.y}), toBody.apply({o.x + h.x, o.y - h.y}),
                       toBody.apply({o.x + h.x, o.y + h.y}), toBody.apply({o.x - h.x, o.y + h.y})};
    out.addConvex(corners, 4);
}

}  // namespace engine
