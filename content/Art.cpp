/*
 * Paints flat shapes texel by texel and wraps textures as sprites. The painters stay inside the
 * texture, so a shape may overhang its edges. They leave apply() to box() and sprite(), which call
 * it once before making the sprite.
 */
#include "content/Art.h"

#include <algorithm>
#include <cmath>

namespace content::art {

void fillRect(engine::Texture2D& t, int x, int y, int w, int h, Color32 c) {
    // Clips both ends: x = -2 with w = 5 paints columns 0 to 2, and a width or height of 0 paints
    // nothing.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(t.width(), x + w), y1 = std::min(t.height(), y + h);
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i) t.setPixel(i, j, c);
}

void fillCircle(engine::Texture2D& t, int cx, int cy, int r, Color32 c) {
    // Both ends count, so r = 2 spans 5 texels.
    for (int j = cy - r; j <= cy + r; ++j)
        for (int i = cx - r; i <= cx + r; ++i)
            if ((i - cx) * (i - cx) + (j - cy) * (j - cy) <= r * r && i >= 0 && j >= 0 && i < t.width() &&
                j < t.height())
                t.setPixel(i, j, c);
}

void fillTriangle(engine::Texture2D& t, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color32 col) {
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(t.width() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(t.height() - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Twice the signed area of p, q, r; its sign tells on which side of the line pq the point r
    // lies.
    auto edge = [](engine::Vec2 p, engine::Vec2 q, engine::Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    float area = edge(a, b, c);
    // Corners on one line enclose nothing, and the weights below divide by this area.
    if (std::abs(area) < 1e-6f) return;
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) {
            // Tests the texel's centre. Dividing by the signed area makes the inside weights
            // positive for either winding of the corners.
            engine::Vec2 p{i + 0.5f, j + 0.5f};
            float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) t.setPixel(i, j, col);
        }
}

void gradient(engine::Texture2D& t, Color32 bottom, Color32 top) {
    for (int j = 0; j < t.height(); ++j) {
        // A single row would divide by 0, so it takes the bottom colour.
        float f = t.height() > 1 ? static_cast<float>(j) / (t.height() - 1) : 0;
        engine::Color c = engine::Color::lerp(bottom.toColor(), top.toColor(), f);
        for (int i = 0; i < t.width(); ++i) t.setPixel(i, j, c);
    }
}

std::shared_ptr<engine::Sprite> box(int w, int h, Color32 fill, Color32 border, int borderTexels, float ppu,
                                    engine::Vec2 pivot) {
    // Starts all border; the inset fill leaves the rim: width 10 with border 2 gets 6 texels of
    // fill.
    auto t = engine::Texture2D::create(w, h, border);
    fillRect(*t, borderTexels, borderTexels, w - 2 * borderTexels, h - 2 * borderTexels, fill);
    t->apply();
    return engine::Sprite::create(t, {0, 0, w, h}, pivot, ppu);
}

std::shared_ptr<engine::Sprite> sprite(std::shared_ptr<engine::Texture2D> t, float ppu, engine::Vec2 pivot) {
    t->apply();
    return engine::Sprite::create(t, {0, 0, t->width(), t->height()}, pivot, ppu);
}

}  // namespace content::art
