/*
 * Rasterises quads on the CPU into an array of pixels. begin() clears the frame and drops stale
 * texture copies; each drawQuad then refreshes its texture's copy if needed and blends over what
 * is already there, so the order of draws decides what ends up on top.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace engine {

// At least one pixel each way, so the clamps to width_ - 1 and height_ - 1 keep a valid range.
// frame_ is sized from the members, which are declared before it.
SoftwareRenderer::SoftwareRenderer(int width, int height, bool countUploads)
    : width_(std::max(1, width)), height_(std::max(1, height)), countUploads_(countUploads),
      frame_(static_cast<size_t>(width_) * height_) {}

Color32 SoftwareRenderer::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return frame_[static_cast<size_t>(y) * width_ + x];
}

void SoftwareRenderer::begin(Color clear) {
    std::fill(frame_.begin(), frame_.end(), Color32(clear));
    // Textures whose owners are gone go with them.
    std::erase_if(textures_, [](const auto& kv) { return kv.second.owner.expired(); });
}

const SoftwareRenderer::Uploaded& SoftwareRenderer::upload(Texture2D& t) {
    Uploaded& u = textures_[t.id()];
    // A new entry has an expired owner, so it is filled even if the texture's version is 0.
    if (u.version != t.version() || u.owner.expired()) {
        u.owner = t.weak_from_this();
        u.version = t.version();
        u.w = t.width();
        u.h = t.height();
        u.texels = t.pixels();
        if (countUploads_) t.noteUploaded();
    }
    return u;
}

void SoftwareRenderer::drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) {
    // Done before the early returns, so a changed texture is copied and counted even when its quad
    // covers nothing.
    const Uploaded* tex = texture ? &upload(*texture) : nullptr;
    if (!finiteQuad(pos)) return;
    // The quad is treated as a parallelogram spanned by two edges from pos[0]; pos[2] only widens
    // the bounding box.
    Vec2 o = pos[0], e1 = pos[1] - pos[0], e2 = pos[3] - pos[0];
    float det = Vec2::cross(e1, e2);
    if (!std::isfinite(det) || std::fabs(det) < 1e-6f) return;
    float minX = std::min({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
    float maxX = std::max({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
    float minY = std::min({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
    float maxY = std::max({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
    // Clamped while still floats: a quad far larger than the target still covers it.
    auto lo = [](float v, int limit) { return static_cast<int>(std::clamp(std::floor(v), 0.f, static_cast<float>(limit))); };
    // Casting a float that does not fit an int is undefined, hence the clamp first: from -1e9 to
    // 1e9 on a 100 pixel wide target gives 0 to 99.
    auto hi = [](float v, int limit) { return static_cast<int>(std::clamp(std::ceil(v), -1.f, static_cast<float>(limit))); };
    if (maxX < 0 || maxY < 0 || minX > width_ || minY > height_) return;
    int x0 = lo(minX, width_ - 1), x1 = hi(maxX, width_ - 1);
    int y0 = lo(minY, height_ - 1), y1 = hi(maxY, height_ - 1);
    if (x0 > x1 || y0 > y1) return;
    Vec2 du = uv[1] - uv[0], dv = uv[3] - uv[0];
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixel centre in the quad's own coordinates; [0, 1) on both so that neighbours never overlap.
            Vec2 p = Vec2{x + 0.5f, y + 0.5f} - o;
            // Solves p = s * e1 + t * e2. With o (10, 10), e1 (4, 0), e2 (0, 2) and pixel (11,
            // 10), p is (1.5, 0.5) and det 8, so s is 0.375 and t 0.25. Dividing by the signed det
            // makes either winding work.
            float s = Vec2::cross(p, e2) / det;
            float t = Vec2::cross(e1, p) / det;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            Color src = tint;
            if (tex) {
                Vec2 q = uv[0] + du * s + dv * t;
                // Coordinates outside the texture repeat its edge texels: 1.0 on a width of 4
                // gives 4, clamped to 3.
                int tx = std::clamp(static_cast<int>(std::floor(q.x * tex->w)), 0, tex->w - 1);
                int ty = std::clamp(static_cast<int>(std::floor(q.y * tex->h)), 0, tex->h - 1);
                src = tex->texels[static_cast<size_t>(ty) * tex->w + tx].toColor() * tint;
            }
            if (src.a <= 0) continue;
            Color32& d = frame_[static_cast<size_t>(y) * width_ + x];
            if (src.a >= 1) {
                d = Color32(src);
                continue;
            }
            Color dst = d.toColor();
            float a = src.a, ia = 1 - a;
            // An opaque pixel stays opaque: source alpha 0.25 over 1 gives 0.25 + 0.75.
            d = Color32(Color{src.r * a + dst.r * ia, src.g * a + dst.g * ia, src.b * a + dst.b * ia, a + dst.a * ia});
        }
}

}  // namespace engine
