/*
 * Draws flat shapes into a texture one texel larger on each side than the picture. Shapes use
 * picture coordinates and the margin is added on writing. Drawing comes first and finish() last,
 * since the outline is worked out from what is solid by then.
 */
#include "content/items/ItemPen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Art.h"

namespace content::items {

namespace {
constexpr int kMargin = 1;
}

SideInk sideInk(bool left) {
    if (left) return {{62, 168, 74}, {32, 104, 44}, {128, 214, 120}};
    return {{204, 54, 48}, {128, 28, 28}, {240, 128, 104}};
}

Pen::Pen(int w, int h)
    : t_(engine::Texture2D::create(w + 2 * kMargin, h + 2 * kMargin, Color32{0, 0, 0, 0})), w_(w), h_(h) {}

// Texels outside the picture are dropped, so shapes may overhang its edges and the margin stays
// free for the outline.
void Pen::px(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    t_->setPixel(x + kMargin, y + kMargin, c);
}

void Pen::rect(int x, int y, int w, int h, Color32 c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) px(i, j, c);
}

void Pen::line(float x0, float y0, float x1, float y1, Color32 c, int thick) {
    float len = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // At least one step, so a line of zero length divides by 1 and still leaves a dot.
    int steps = std::max(1, static_cast<int>(std::ceil(len)));
    for (int s = 0; s <= steps; ++s) {
        float f = static_cast<float>(s) / steps;
        int x = static_cast<int>(std::floor(x0 + (x1 - x0) * f));
        int y = static_cast<int>(std::floor(y0 + (y1 - y0) * f));
        rect(x - (thick - 1) / 2, y - (thick - 1) / 2, thick, thick, c);
    }
}

// A distance is never below 0, so an inner radius of -1 leaves no hole.
void Pen::disc(float cx, float cy, float r, Color32 c) { ring(cx, cy, -1, r, c); }

void Pen::ring(float cx, float cy, float r0, float r1, Color32 c) {
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) {
            // Measured from the texel's centre, hence the half.
            float d = std::hypot(i + 0.5f - cx, j + 0.5f - cy);
            if (d >= r0 && d <= r1) px(i, j, c);
        }
}

void Pen::tri(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color32 col) {
    // Bypasses px(), so the margin is added here and px()'s clipping does not apply.
    engine::Vec2 m{static_cast<float>(kMargin), static_cast<float>(kMargin)};
    art::fillTriangle(*t_, a + m, b + m, c + m, col);
}

// Split along the diagonal from a to c, so the corners must be given in order around the shape.
void Pen::quad(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, Color32 col) {
    tri(a, b, c, col);
    tri(a, c, d, col);
}

void Pen::clear(int x, int y, int w, int h) { rect(x, y, w, h, Color32{0, 0, 0, 0}); }

std::shared_ptr<engine::Texture2D> Pen::finish() {
    const int W = t_->width(), H = t_->height();
    // A snapshot taken before any edge is drawn; testing the live texture would let the outline
    // grow from its own texels.
    std::vector<bool> solid(static_cast<size_t>(W * H));
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) solid[j * W + i] = t_->getPixel(i, j).a > 0;
    auto at = [&](int i, int j) { return i >= 0 && j >= 0 && i < W && j < H && solid[j * W + i]; };
    // Only the four direct neighbours count, so a texel touching the shape just at a corner stays
    // clear.
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i)
            if (!solid[j * W + i] && (at(i - 1, j) || at(i + 1, j) || at(i, j - 1) || at(i, j + 1)))
                t_->setPixel(i, j, kEdge);
    t_->apply();
    return t_;
}

}  // namespace content::items
