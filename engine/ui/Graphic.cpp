/*
 * Works out the final colour of a graphic and the upright screen rectangle it fills.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
    Button* b = tintedBy_.get();
    // tintedBy_ can be empty until targetGraphic() first runs, so the object's own button is
    // tried; the call below then sets the link or shows that the button tints another graphic.
    if (!b) b = gameObject().getComponent<Button>();
    if (!b || !b->isActiveAndEnabled() || b->targetGraphic() != this) return color_;
    return color_ * b->tint();
}

Rect drawRectOf(RectTransform& rt) {
    Rect local = rt.rect();
    const Affine2& m = rt.transform().localToWorld();
    Vec2 centre = m.apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
    // Column lengths are the scale along each axis, positive even when mirrored: 100x50 at scale 2
    // becomes 200x100 about the same centre.
    float w = local.w * m.column0().length();
    float h = local.h * m.column1().length();
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

}  // namespace engine
