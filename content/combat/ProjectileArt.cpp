/*
 * Paints the projectile, stream, flash and burst pictures into textures and wraps them as sprites.
 * The public functions look in a static cache first and draw only on the first request, so callers
 * share one sprite per key for the rest of the run. projectileSprite goes through make, which
 * picks the drawing by look and passes the two stream looks on to stream; streamSprite calls that
 * directly with a length. Flying shots pivot at their centre, while streams and the muzzle flash
 * pivot at their left end, the point that sits on the muzzle.
 */
#include "content/combat/ProjectileArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "content/Art.h"
#include "engine/render/Texture2D.h"
#include "state/Side.h"

namespace content {

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::Vec2;

constexpr Color32 kBrass{222, 184, 90};
constexpr Color32 kSteel{150, 155, 165};
constexpr Color32 kDark{60, 60, 66};
constexpr Color32 kWood{150, 105, 60};
constexpr Color32 kStoneGrey{125, 120, 112};
constexpr Color32 kWhite{255, 255, 255};

Color32 ink(bool left) { return game::sideInfo(left).ink; }
// Halfway to white with the alpha kept: a channel of 60 becomes (60 + 255) / 2 = 157. The sum is
// worked out as int, so it can't wrap at 255 before the halving.
Color32 light(Color32 c) {
    return {static_cast<uint8_t>((c.r + 255) / 2), static_cast<uint8_t>((c.g + 255) / 2),
            static_cast<uint8_t>((c.b + 255) / 2), c.a};
}
Color32 alpha(Color32 c, uint8_t a) { return {c.r, c.g, c.b, a}; }

std::shared_ptr<engine::Sprite> finish(std::shared_ptr<Texture2D> t, Vec2 pivot = {0.5f, 0.5f}) {
    t->apply();
    return art::sprite(std::move(t), kProjectilePixelsPerUnit, pivot);
}

// A round or a shell: a trail of the side's colour behind a metal body with a rounded nose.
std::shared_ptr<engine::Sprite> round(int w, int h, Color32 body, bool left) {
    // For a Bullet, 22 by 6, the trail fills columns 0 to 10 in rows 1 to 4, the body columns 11
    // to 18, and the nose is a circle of radius 3 centred on column 18 that ends at the last
    // column, 21.
    auto t = Texture2D::create(w, h);
    const int trail = w / 2;
    for (int x = 0; x < trail; ++x) {
        // Whole-number arithmetic, so the product has to come before the division. With a trail of
        // 11 the alpha climbs from 40 at the tail to 203 next to the body.
        uint8_t a = static_cast<uint8_t>(40 + 180 * x / trail);
        art::fillRect(*t, x, h / 4, 1, h - 2 * (h / 4), alpha(ink(left), a));
    }
    art::fillRect(*t, trail, 0, w - trail - h / 2, h, body);
    art::fillCircle(*t, w - h / 2 - 1, h / 2, h / 2, body);
    return finish(t);
}

// A stream's picture is as long as its reach: drawn coarser than the rounds so a long one stays small.
constexpr float kStreamPixelsPerUnit = 20;
// The length drawn when a stream look is asked for without one: 1.8 units, or 36 pixels.
constexpr float kShortStream = 1.8f;

// Noise that looks the same at every run: a flame's flicker and an arc's jags.
double wobble(int x, double k) { return std::sin(x * 0.37 * k) * 0.6 + std::sin(x * 0.91 * k + 1.3) * 0.4; }

std::shared_ptr<engine::Sprite> stream(ProjectileLook look, bool left, float length) {
    const Color32 side = ink(left);
    // A length of 10 units gives 200 pixels. Lengths are rounded to a pixel, 0.05 units, and very
    // short ones are raised to 8 pixels so there is something to draw.
    const int w = std::max(8, static_cast<int>(std::lround(length * kStreamPixelsPerUnit)));
    if (look == ProjectileLook::Flame) {
        // A tongue of fire from the muzzle (pivot at its root): thin at the nozzle, widest past
        // the middle, yellow going red and fading toward its tip, edged in the side's colour.
        const int h = 26;
        auto t = Texture2D::create(w, h);
        for (int x = 0; x < w; ++x) {
            const double f = static_cast<double>(x) / w;
            // The sine peaks about 0.4 of the way along. From about 0.74 on the min holds it at
            // sin(2.9), roughly 0.24, so the tip stays a thin even tongue and doesn't close to
            // nothing.
            const double body = std::sin(std::min(f * 1.35, 1.0) * 2.9);
            // Half the flame's height in pixels. At the nozzle the body is 0 and the flicker adds
            // about 0.6, so 2.6 rounds to 3 and the flame starts 6 pixels high.
            const int half = std::max(1, static_cast<int>(std::lround(2 + 10 * body + 1.5 * wobble(x, 1))));
            // Falls with the square of the distance, from 240 at the root to about 50 at the tip,
            // so most of the fading happens in the outer half.
            const auto fade = static_cast<uint8_t>(std::clamp(240 - 190 * f * f, 0.0, 255.0));
            const Color32 hot{255, static_cast<uint8_t>(235 - 170 * f), static_cast<uint8_t>(120 - 110 * f), fade};
            art::fillRect(*t, x, h / 2 - half, 1, 2 * half, hot);
            // The pale core takes the middle third, and is left out where the flame is too thin to
            // show one.
            if (half > 3) art::fillRect(*t, x, h / 2 - half / 3, 1, 2 * (half / 3), Color32{255, 250, 200, fade});
            // The side's edge pixels go on last, or the fire colours would cover them.
            art::fillRect(*t, x, h / 2 - half, 1, 1, alpha(side, fade));
            art::fillRect(*t, x, h / 2 + half - 1, 1, 1, alpha(side, fade));
        }
        t->apply();
        // Doesn't go through finish, because a stream has its own scale and pivots at its root.
        return art::sprite(std::move(t), kStreamPixelsPerUnit, {0, 0.5f});
    }
    // A jagged arc from the muzzle (pivot at its root) in the side's light colour, a jag every
    // half unit or so.
    const int h = 14;
    auto t = Texture2D::create(w, h);
    const int step = 9;
    // Height of the arc at knot k. The first knot and those at or past the right end sit on the
    // middle line, so the arc leaves the muzzle at its centre and heads back to the line at its
    // far end; those between stray by up to 5 pixels.
    auto jag = [&](int k) {
        if (k == 0 || k * step >= w) return h / 2;
        return h / 2 + static_cast<int>(std::lround(5 * wobble(k * 7, 1.7)));
    };
    for (int x = 0; x < w; ++x) {
        const int k = x / step;
        // A straight line between neighbouring knots, again multiplying before dividing so that
        // the whole-number slope isn't lost.
        const int y = jag(k) + (jag(k + 1) - jag(k)) * (x - k * step) / step;
        art::fillRect(*t, x, std::max(0, y - 2), 1, 5, alpha(side, 170));
        art::fillRect(*t, x, std::max(0, y - 1), 1, 2, kWhite);
    }
    t->apply();
    return art::sprite(std::move(t), kStreamPixelsPerUnit, {0, 0.5f});
}

std::shared_ptr<engine::Sprite> make(ProjectileLook look, bool left) {
    const Color32 side = ink(left);
    switch (look) {
    case ProjectileLook::Bullet: return round(22, 6, kBrass, left);
    case ProjectileLook::Pellet: return round(16, 6, kSteel, left);
    case ProjectileLook::Slug: return round(30, 6, kBrass, left);
    case ProjectileLook::Rocket: {
        auto t = Texture2D::create(40, 14);
        art::fillRect(*t, 0, 4, 6, 6, Color32{255, 170, 40});  // exhaust
        art::fillRect(*t, 6, 3, 26, 8, kSteel);
        // Drawn after the body so that the side's colour lies over the steel; the fins overlap its
        // rear in the same way.
        art::fillTriangle(*t, {32, 2}, {32, 12}, {40, 7}, side);  // warhead
        art::fillTriangle(*t, {6, 0}, {6, 14}, {14, 7}, side);    // fins
        return finish(t);
    }
    case ProjectileLook::Grenade: {
        auto t = Texture2D::create(18, 12);
        art::fillRect(*t, 0, 4, 6, 4, alpha(side, 150));
        art::fillCircle(*t, 11, 6, 5, kDark);
        art::fillRect(*t, 8, 5, 6, 2, side);
        return finish(t);
    }
    case ProjectileLook::Sonic: {
        auto t = Texture2D::create(16, 30);
        for (int k = 0; k < 3; ++k)
            for (int y = 0; y < 30; ++y) {
                const double dy = (y - 14.5) / 15.0;
                // The squared term pulls the top and bottom back by up to 5 pixels, so each arc
                // bulges toward +x. The three arcs stand 4 pixels apart with alphas 255, 195 and
                // 135, the front one faintest.
                const int x = 4 + 4 * k + static_cast<int>(std::lround(-5 * dy * dy));
                art::fillRect(*t, x, y, 2, 1, alpha(light(side), static_cast<uint8_t>(255 - 60 * k)));
            }
        return finish(t);
    }
    case ProjectileLook::Arrow:
    case ProjectileLook::Bolt: {
        const bool bolt = look == ProjectileLook::Bolt;
        const int w = bolt ? 56 : 44, h = bolt ? 12 : 10;
        auto t = Texture2D::create(w, h);
        // For an Arrow, 44 wide, the shaft covers columns 4 to 35 and the head starts at 35. The
        // shared column keeps a gap from opening between them.
        art::fillRect(*t, 4, h / 2 - (bolt ? 2 : 1), w - 12, bolt ? 4 : 2, kWood);
        art::fillTriangle(*t, {static_cast<float>(w - 9), 0}, {static_cast<float>(w - 9), static_cast<float>(h)},
                          {static_cast<float>(w), h / 2.f}, kSteel);
        art::fillTriangle(*t, {0, 0}, {10, h / 2.f}, {0, h / 2.f}, side);  // fletching
        art::fillTriangle(*t, {0, static_cast<float>(h)}, {10, h / 2.f}, {0, h / 2.f}, side);
        return finish(t);
    }
    case ProjectileLook::Flame:
    case ProjectileLook::Tesla: return stream(look, left, kShortStream);
    case ProjectileLook::MagicOrb: {
        auto t = Texture2D::create(22, 22);
        art::fillCircle(*t, 11, 11, 10, alpha(side, 90));
        art::fillCircle(*t, 11, 11, 7, alpha(light(side), 200));
        art::fillCircle(*t, 11, 11, 4, kWhite);
        return finish(t);
    }
    case ProjectileLook::Stone: {
        auto t = Texture2D::create(16, 16);
        // The grey disc drawn over this one is a pixel smaller in radius, which leaves a thin ring
        // in the side's colour.
        art::fillCircle(*t, 8, 8, 7, side);
        art::fillCircle(*t, 8, 8, 6, kStoneGrey);
        art::fillCircle(*t, 6, 10, 2, Color32{160, 155, 146});
        return finish(t);
    }
    case ProjectileLook::Javelin: {
        auto t = Texture2D::create(80, 8);
        art::fillRect(*t, 0, 3, 70, 2, kWood);
        art::fillRect(*t, 30, 2, 8, 4, side);  // grip band
        art::fillTriangle(*t, {70, 0}, {70, 8}, {80, 4}, kSteel);
        return finish(t);
    }
    case ProjectileLook::Star: {
        auto t = Texture2D::create(18, 18);
        art::fillTriangle(*t, {9, 0}, {6, 9}, {12, 9}, kSteel);
        art::fillTriangle(*t, {9, 18}, {6, 9}, {12, 9}, kSteel);
        art::fillTriangle(*t, {0, 9}, {9, 6}, {9, 12}, kSteel);
        art::fillTriangle(*t, {18, 9}, {9, 6}, {9, 12}, kSteel);
        art::fillCircle(*t, 9, 9, 3, side);
        return finish(t);
    }
    }
    // Every named look returns above, so only a value outside the enum gets this white square.
    // Without a default case, compilers can warn when a new look isn't handled.
    return finish(Texture2D::create(4, 4, kWhite));
}

}  // namespace

std::shared_ptr<engine::Sprite> projectileSprite(ProjectileLook look, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    auto key = std::make_pair(static_cast<int>(look), left);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    return cache[key] = make(look, left);
}

std::shared_ptr<engine::Sprite> streamSprite(ProjectileLook look, bool left, float length) {
    static std::map<std::tuple<int, bool, float>, std::shared_ptr<engine::Sprite>> cache;
    // The length is part of the key and compared exactly, so two nearly equal lengths make two
    // textures; callers should pass the same computed value each time. The lookup adds an empty
    // entry, which the next line fills.
    auto& s = cache[{static_cast<int>(look), left, length}];
    if (!s) s = stream(look, left, length);
    return s;
}

std::shared_ptr<engine::Sprite> muzzleFlashSprite(bool left) {
    static std::shared_ptr<engine::Sprite> cache[2];
    // The side is used as an array index, so its two values have to be 0 and 1.
    auto& s = cache[static_cast<int>(game::sideOf(left))];
    if (s) return s;
    auto t = Texture2D::create(20, 16);
    // The narrow end lies at x = 0, on the pivot, and the flash widens away from the muzzle for 20
    // pixels, 0.4 units.
    art::fillTriangle(*t, {0, 8}, {20, 0}, {20, 16}, alpha(ink(left), 140));
    art::fillTriangle(*t, {0, 8}, {16, 3}, {16, 13}, Color32{255, 220, 120});
    art::fillCircle(*t, 5, 8, 4, kWhite);
    t->apply();
    return s = art::sprite(t, kProjectilePixelsPerUnit, {0, 0.5f});
}

std::shared_ptr<engine::Sprite> blastSprite() {
    static std::shared_ptr<engine::Sprite> s;
    if (s) return s;
    auto t = Texture2D::create(48, 48);
    // The picture is 48 pixels, just under one unit, so a scale put on the blast reads almost
    // directly as its width in units.
    art::fillCircle(*t, 24, 24, 23, Color32{255, 120, 30, 170});
    art::fillCircle(*t, 24, 24, 16, Color32{255, 200, 80, 220});
    art::fillCircle(*t, 24, 24, 8, kWhite);
    t->apply();
    return s = art::sprite(t, kProjectilePixelsPerUnit);
}

std::shared_ptr<engine::Sprite> magicBurstSprite() {
    static std::shared_ptr<engine::Sprite> s;
    if (s) return s;
    auto t = Texture2D::create(40, 40);
    art::fillCircle(*t, 20, 20, 19, Color32{170, 90, 255, 110});
    art::fillCircle(*t, 20, 20, 11, Color32{220, 180, 255, 200});
    art::fillCircle(*t, 20, 20, 5, kWhite);
    t->apply();
    return s = art::sprite(t, kProjectilePixelsPerUnit);
}

}  // namespace content
