#pragma once
// Shows a sprite at its object's placement (mirrors included), ordered by sorting order, then by
// creation.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The renderer's own material texture: when set, the sprite's rectangle is drawn from it instead of
    // from the sprite's texture (the wound painters draw on a private copy this way).
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture2D> t) { mainTexture_ = std::move(t); }
    // The texture that is drawn: the main texture, else the sprite's.
    Texture2D* drawnTexture() const;

    // Drawn as a flat gradient from `bottom` along the sprite's lower edge to `top` along its upper
    // one (times the colour), in place of its texels: the sprite still gives size and pivot. Made
    // for large backdrops, which a software GL shades far faster than it samples a texture.
    void setShading(Color bottom, Color top) {
        shaded_ = true;
        shadeBottom_ = bottom;
        shadeTop_ = top;
    }
    void clearShading() { shaded_ = false; }
    bool shaded() const { return shaded_; }
    Color shadeBottom() const { return shadeBottom_; }
    Color shadeTop() const { return shadeTop_; }

    // The sprite's corners in local units (after flips): lower-left, lower-right, upper-right, upper-left.
    void localCorners(Vec2 out[4]) const;
    uint64_t serial() const { return serial_; }

    void awake() override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Texture2D> mainTexture_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    bool shaded_ = false;
    Color shadeBottom_, shadeTop_;
    int sortingOrder_ = 0;
    uint64_t serial_;
};

}  // namespace engine
