#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) {
    // NaN reads as empty rather than slipping through the clamp.
    fill_ = amount == amount ? mathf::clamp01(amount) : 0.f;
}

void Image::draw(RectTransform& rt, std::vector<UIDrawCommand>& out) {
    Color c = drawColor();
    if (c.a <= 0) return;
    if (fillHorizontal_ && fill_ <= 0) return;
    Rect dest = drawRectOf(rt);
    if (dest.w <= 0 || dest.h <= 0) return;
    UIDrawCommand cmd;
    cmd.dest = dest;
    cmd.color = c;
    if (sprite_) {
        cmd.texture = sprite_->texture();
        cmd.source = sprite_->rect();
        if (fillHorizontal_) {
            cmd.fill.method = ScreenFill::Method::Horizontal;
            cmd.fill.amount = fill_;
        }
    } else if (fillHorizontal_) {
        cmd.dest.w *= fill_;  // a flat bar: only the left part
    }
    out.push_back(std::move(cmd));
}

}  // namespace engine
