/*
 * Turns a label's string into one textured quad for the draw list. The raster comes from the UI
 * system's font cache and is kept with the key it was made for, so an unchanged label only
 * computes its position and colour.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Dark grey, readable on the light panels.
Text::Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1}) {}

void Text::draw(RectTransform& rt, std::vector<UIDrawCommand>& out) {
    Color c = drawColor();
    if (text_.empty() || c.a <= 0) return;
    Rect box = drawRectOf(rt);
    float pixelsPerUnit = rt.transform().localToWorld().column1().length();
    // Font size is scaled to screen pixels: 32 at a scale of 1.5 gives 48. Rounding lets a width
    // drift from 200.1 to 200.3 without a new raster.
    Key key{text_, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)), static_cast<int>(std::lround(box.w)),
            align_};
    if (key.pixelSize < 1) return;
    // A null raster is requested again at each draw, even under an unchanged key.
    if (!raster_ || !(key == rasterKey_)) {
        raster_ = world().system<UISystem>().fonts().rasterise(key.text, key.pixelSize, key.wrapWidth, key.align);
        rasterKey_ = key;
    }
    if (!raster_) return;
    float w = static_cast<float>(raster_->width()), h = static_cast<float>(raster_->height());
    float x = align_ == TextAlign::Left     ? box.x
              : align_ == TextAlign::Center ? box.x + (box.w - w) * 0.5f
                                            : box.x + box.w - w;
    float y = box.y + (box.h - h) * 0.5f;
    UIDrawCommand cmd;
    cmd.texture = raster_;
    cmd.source = {0, 0, raster_->width(), raster_->height()};
    // Whole pixels keep the glyphs sharp.
    cmd.dest = {std::round(x), std::round(y), w, h};
    cmd.color = c;
    out.push_back(std::move(cmd));
}

}  // namespace engine
