/*
 * Makes sprites from a texture and a rectangle that is first cut to the texture's bounds; the
 * shorter overload passes the whole texture on to the full one.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, RectInt r, Vec2 pivot, float ppu) {
    if (!texture) {
        log::error("sprite: no texture");
        return nullptr;
    }
    int x0 = std::clamp(r.x, 0, texture->width()), y0 = std::clamp(r.y, 0, texture->height());
    // Bounded below by x0, so the width is never negative: x -8 and w 20 on a 64 wide texture
    // leave 0 to 12. A rectangle wholly outside gives an empty sprite, not null.
    int x1 = std::clamp(r.x + std::max(0, r.w), x0, texture->width());
    int y1 = std::clamp(r.y + std::max(0, r.h), y0, texture->height());
    RectInt clamped{x0, y0, x1 - x0, y1 - y0};
    if (!(clamped == r))
        log::debug(str("sprite: rectangle clamped to the ", texture->width(), "x", texture->height(), " texture"));
    auto s = std::shared_ptr<Sprite>(new Sprite());
    s->texture_ = std::move(texture);
    s->rect_ = clamped;
    s->pivot_ = pivot;
    s->ppu_ = ppu > 0 ? ppu : 100;
    return s;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, float ppu) {
    if (!texture) return create(nullptr, RectInt{});
    // Measured before the move below empties `texture`.
    RectInt whole{0, 0, texture->width(), texture->height()};
    return create(std::move(texture), whole, {0.5f, 0.5f}, ppu);
}

}  // namespace engine
