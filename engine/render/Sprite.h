#pragma once
// A rectangle of a texture, a pivot and a scale: what a sprite renderer or an image shows.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // rectPixels is clamped to the texture; pivot is a fraction of the rectangle ((0.5, 0.5) = centre);
    // a pixels-per-unit below or at 0 falls back to 100. Returns null (and logs) without a texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, RectInt rectPixels,
                                          Vec2 pivotFraction = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The whole texture, centred.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    RectInt rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {rect_.w / ppu_, rect_.h / ppu_}; }

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> texture_;
    RectInt rect_;
    Vec2 pivot_;
    float ppu_ = 100;
};

}  // namespace engine
