#pragma once
// What the render system draws through: a target of pixels that takes textured or flat quads.
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture2D;

// A body flung to nowhere (or a NaN from physics) gives corners no pixel range can hold.
inline bool finiteQuad(const Vec2 pos[4]) {
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(pos[i].x) || !std::isfinite(pos[i].y)) return false;
    return true;
}

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void begin(Color clear) = 0;
    // A parallelogram: corners in target pixels (origin top-left, y down) in the order p0, p1, p2, p3
    // with p2 = p1 + p3 - p0; uv in 0..1 of the texture, v from its bottom row. Null texture: flat tint.
    // The texture is uploaded first when the back end's copy is older than it. Corners that are not
    // finite draw nothing.
    virtual void drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) = 0;
    // A flat quad shaded from `bottom` where a corner's v is 0 to `top` where it is 1, in a straight
    // line between. A back end that cannot shade draws it in the colour halfway.
    virtual void drawShadedQuad(const Vec2 pos[4], const Vec2 uv[4], Color bottom, Color top) {
        drawQuad(nullptr, pos, uv, Color::lerp(bottom, top, 0.5f));
    }
    // Sends a texture the frame will draw before its first quad (where uploading between draws
    // would make the renderer finish what it was given so far); drawQuad would upload it anyway.
    virtual void prepare(Texture2D* /*texture*/) {}
    // Draws from here only inside `area` (target pixels; x, y its top-left corner), everywhere again for
    // null. Only for skipping what later quads hide: a back end may draw everything regardless.
    virtual void clip(const RectInt* /*area*/) {}
    // Shows the frame (a window presents it; memory keeps it).
    virtual void end() = 0;
    // The frame drawn since begin(), rows top to bottom, each left to right; false when it cannot
    // be read back. A window's frame is read before end() presents it.
    virtual bool readPixels(std::vector<Color32>& out) {
        out.clear();
        return false;
    }
};

}  // namespace engine
