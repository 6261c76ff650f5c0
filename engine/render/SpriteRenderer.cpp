/*
 * Enters each renderer in the world's RenderSystem when it awakes, and supplies the texture and
 * the local-space quad for its sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawSerial.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : serial_(nextDrawSerial()) {}

void SpriteRenderer::awake() { world().system<RenderSystem>().addRenderer(this); }

Texture2D* SpriteRenderer::drawnTexture() const {
    if (mainTexture_) return mainTexture_.get();
    return sprite_ ? sprite_->texture().get() : nullptr;
}

void SpriteRenderer::localCorners(Vec2 out[4]) const {
    if (!sprite_) {
        for (int i = 0; i < 4; ++i) out[i] = {};
        return;
    }
    RectInt r = sprite_->rect();
    float ppu = sprite_->pixelsPerUnit();
    // The pivot lands on the local origin: a rectangle 200 pixels wide at 100 pixels per unit with
    // pivot x 0.25 runs from -0.5 to 1.5, and flipX turns that into 0.5 to -1.5.
    float x0 = -sprite_->pivot().x * r.w / ppu, x1 = x0 + r.w / ppu;
    float y0 = -sprite_->pivot().y * r.h / ppu, y1 = y0 + r.h / ppu;
    // A flip mirrors about the object's origin, as a negative scale would.
    if (flipX_) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY_) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}

}  // namespace engine
