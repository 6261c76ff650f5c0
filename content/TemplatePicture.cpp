/*
 * Renders a template into a texture on the CPU. templatePicture() has the world build the object,
 * resets its place and collects the sprites that shown() lets through, with their world matrices.
 * draw() then measures their common extent, picks a scale, sorts them and samples each one pixel
 * by pixel, blending with over(). The renderers belong to the inspected object, so the drawing is
 * done inside the callback and only the finished sprite leaves it.
 */
#include "content/TemplatePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {
using engine::Affine2;
using engine::Color;
using engine::Vec2;

struct Shown {
    engine::SpriteRenderer* renderer;
    Affine2 toWorld;
};

// Shown in play: its own object and every one up to the template's root switched on.
bool shown(const engine::SpriteRenderer& r, const engine::Transform& root) {
    // draw() dereferences the sprite and the texture unchecked, so a renderer lacking either has
    // to be dropped here.
    if (!r.enabled() || !r.sprite() || !r.drawnTexture()) return false;
    for (const engine::Transform* t = &r.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
        if (t == &root) return true;
    }
    return false;
}

// Source over destination, straight alpha.
engine::Color32 over(engine::Color32 dst, Color src) {
    // A half-clear source over an opaque pixel gives outA = 0.5 + 1 * 0.5 = 1 and an even mix of
    // both colours. Over an empty pixel da is 0, so the source colour comes through unchanged
    // instead of darkened.
    float a = src.a, da = dst.a / 255.f;
    float outA = a + da * (1 - a);
    if (outA <= 0) return {};
    auto mix = [&](float s, uint8_t d) { return (s * a + d / 255.f * da * (1 - a)) / outA; };
    return engine::Color32(Color{mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA});
}

std::shared_ptr<engine::Sprite> draw(std::vector<Shown>& parts, float keepTop, int maxSide) {
    // The parts' corners in world units give the picture's extent.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Shown& s : parts) {
        Vec2 c[4];
        s.renderer->localCorners(c);
        for (Vec2 p : c) {
            Vec2 w = s.toWorld.apply(p);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    }
    // With no parts the bounds keep their inverted start values, so this also covers an empty
    // list.
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return nullptr;
    // With a height from 0 to 8 and keepTop 0.25 the lower edge moves up to 6; the width still
    // comes from the whole figure.
    if (keepTop > 0 && keepTop < 1) lo.y = hi.y - (hi.y - lo.y) * keepTop;
    float tpu = kPictureTexelsPerUnit;
    float longest = std::max(hi.x - lo.x, hi.y - lo.y) * tpu;
    // A 32-unit side would take 320 texels; with maxSide 160 the scale drops from 10 to 5. The
    // sprite is created with this same scale, so its world size stays the same.
    if (longest > static_cast<float>(maxSide)) tpu *= static_cast<float>(maxSide) / longest;
    int w = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) * tpu)));
    int h = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) * tpu)));
    auto tex = engine::Texture2D::create(w, h);
    std::vector<engine::Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));

    // Drawn as the field draws them: by sorting order, then by creation.
    std::stable_sort(parts.begin(), parts.end(), [](const Shown& a, const Shown& b) {
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        return a.renderer->serial() < b.renderer->serial();
    });
    for (const Shown& s : parts) {
        const engine::SpriteRenderer& r = *s.renderer;
        const engine::Sprite& sprite = *r.sprite();
        const engine::Texture2D& src = *r.drawnTexture();
        engine::RectInt rect = sprite.rect();
        Vec2 c[4];
        r.localCorners(c);
        // Corner 0 is the rectangle's first texel, corners 1 and 3 its far column and row (flips
        // included, so a mirrored part samples from its far side).
        Vec2 origin = c[0], du = c[1] - c[0], dv = c[3] - c[0];
        Affine2 toLocal = s.toWorld.inverse();
        Color tint = r.color();
        // Starts as an inverted box that the four transformed corners widen; floor and ceil keep
        // pixels that are only partly covered.
        int x0 = w, x1 = 0, y0 = h, y1 = 0;
        for (Vec2 p : c) {
            Vec2 q = s.toWorld.apply(p);
            x0 = std::min(x0, static_cast<int>(std::floor((q.x - lo.x) * tpu)));
            x1 = std::max(x1, static_cast<int>(std::ceil((q.x - lo.x) * tpu)));
            y0 = std::min(y0, static_cast<int>(std::floor((q.y - lo.y) * tpu)));
            y1 = std::max(y1, static_cast<int>(std::ceil((q.y - lo.y) * tpu)));
        }
        for (int j = std::max(0, y0); j < std::min(h, y1); ++j)
            for (int i = std::max(0, x0); i < std::min(w, x1); ++i) {
                // Takes the pixel's centre back into the part's own space, so turned or enlarged
                // parts leave no holes.
                Vec2 local = toLocal.apply({lo.x + (i + 0.5f) / tpu, lo.y + (j + 0.5f) / tpu}) - origin;
                // On a flipped part du.x and local.x are both negative, so u still runs from 0 to
                // 1; a side without length gives -1 and is skipped.
                float u = du.x != 0 ? local.x / du.x : -1, v = dv.y != 0 ? local.y / dv.y : -1;
                if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
                // Rounding can bring u * rect.w up to rect.w itself, one past the last column,
                // hence the limit.
                int tx = rect.x + std::min(rect.w - 1, static_cast<int>(u * rect.w));
                int ty = rect.y + std::min(rect.h - 1, static_cast<int>(v * rect.h));
                Color texel = src.getPixel(tx, ty).toColor() * tint;
                if (texel.a <= 0) continue;
                auto& d = px[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)];
                d = over(d, texel);
            }
    }
    tex->setPixels(px);
    tex->apply();
    return engine::Sprite::create(tex, {0, 0, w, h}, {0.5f, 0.5f}, tpu);
}
}  // namespace

std::shared_ptr<engine::Sprite> templatePicture(const std::string& templateName, float keepTop, int maxSide) {
    std::shared_ptr<engine::Sprite> picture;
    engine::world().inspectTemplate(templateName, [&](engine::GameObject& go) {
        // Where a tap at the origin would put it.
        go.transform().setPosition({0, 0});
        go.transform().setEulerAngles({0, 0, 0});
        std::vector<Shown> parts;
        for (engine::SpriteRenderer* r : go.getComponentsInChildren<engine::SpriteRenderer>(true))
            if (shown(*r, go.transform())) parts.push_back({r, r->transform().localToWorld()});
        picture = draw(parts, keepTop, maxSide);
    });
    return picture;
}

}  // namespace content
