/*
 * Builds a capsule from a rectangle and two end circles, sized along the body-frame axes after
 * scaling.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ShapeList.h"

namespace engine {

void CapsuleCollider2D::setSize(Vec2 s) {
    if (!ENGINE_ASSERT(s.x > 0 && s.y > 0 && finite(s), "capsule size must be finite and above 0")) return;
    size_ = s;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    direction_ = d;
    shapeChanged();
}

void CapsuleCollider2D::buildShapes(const Affine2& toBody, ShapeList& out) const {
    // Work in the body frame: the capsule's long axis and its width there.
    Vec2 cx = toBody.column0(), cy = toBody.column1();
    float sx = cx.length(), sy = cy.length();
    // An axis scaled to nothing has no direction to divide out, so no shape is added.
    if (sx < 1e-9f || sy < 1e-9f) return;
    Vec2 ux = cx / sx, uy = cy / sy;
    float w = std::fabs(size_.x) * sx, h = std::fabs(size_.y) * sy;
    Vec2 along = uy, across = ux;
    float length = h, width = w;
    if (direction_ == CapsuleDirection2D::Horizontal) {
        along = ux;
        across = uy;
        length = w;
        width = h;
    }
    Vec2 centre = toBody.apply(offset());
    float r = width * 0.5f;
    // No straight part is left: a vertical capsule 2 wide and 1 high becomes a circle of radius 1.
    if (length <= width) {
        out.addCircle(centre, r);
        return;
    }
    // Half the distance between the cap centres. At 1 wide and 3 high, r is 0.5 and half is 1: a
    // rectangle 2 long plus two caps of 0.5 makes 3.
    float half = (length - width) * 0.5f;
    Vec2 a = centre + along * half, b = centre - along * half;
    Vec2 box[4] = {a + across * r, a - across * r, b - across * r, b + across * r};
    out.addConvex(box, 4);
    out.addCircle(a, r);
    out.addCircle(b, r);
}

}  // namespace engine
