#include "content/machines/MachineSprites.h"

#include <cmath>
#include <map>
#include <tuple>

#include "content/items/ItemPen.h"

namespace content::machines {

namespace {

using engine::Color32;
using items::Pen;
using items::SideInk;
using V = engine::Vec2;

constexpr float kPi = 3.14159265f;
constexpr Color32 kOlive{104, 112, 78};
constexpr Color32 kOliveDark{70, 76, 52};
constexpr Color32 kTrack{54, 54, 60};
constexpr Color32 kStone{150, 146, 138};
constexpr Color32 kStoneDark{104, 100, 94};
constexpr Color32 kRope{200, 176, 120};
constexpr Color32 kFlashCore{255, 244, 170};
constexpr Color32 kFlashOuter{255, 150, 40};

// A flag on a pole: the pole from (x, y0) up to y1, the flag at its top toward +x or -x.
void banner(Pen& p, const SideInk& s, int x, int y0, int y1, int dir) {
    p.rect(x, y0, 1, y1 - y0, items::kWoodDark);
    int fx = dir > 0 ? x + 1 : x - 9;
    p.rect(fx, y1 - 6, 9, 6, s.side);
    p.rect(fx, y1 - 6, 9, 1, s.dark);
    p.tri({static_cast<float>(dir > 0 ? fx + 9 : fx), static_cast<float>(y1 - 6)},
          {static_cast<float>(dir > 0 ? fx + 9 : fx), static_cast<float>(y1)},
          {static_cast<float>(dir > 0 ? fx + 6 : fx + 3), static_cast<float>(y1 - 3)}, {0, 0, 0, 0});
}

// A plank bed with the side's trim along its lower edge and bolt heads.
void bed(Pen& p, const SideInk& s, int x, int y, int w, int h) {
    p.rect(x, y, w, h, items::kWood);
    p.rect(x, y + h - 1, w, 1, items::kWoodDark);
    p.rect(x, y, w, 2, s.side);
    for (int i = x + 3; i < x + w - 2; i += 8) p.px(i, y + h / 2 + 1, items::kIron);
}

void ballista(Pen& p, const SideInk& s) {
    bed(p, s, 3, 12, 58, 9);
    p.rect(28, 21, 6, 14, items::kWoodDark);  // the post
    p.rect(26, 21, 10, 2, items::kWoodDark);
    p.rect(10, 35, 44, 4, items::kWood);  // the stock
    p.rect(10, 38, 44, 1, items::kWoodDark);
    p.rect(12, 35, 4, 4, s.side);
    // Bow limbs sweeping back from the front, and the drawn string.
    p.line(50, 37, 44, 50, items::kSteelDark, 2);
    p.line(50, 37, 44, 24, items::kSteelDark, 2);
    p.line(44, 50, 16, 37, items::kSteelLight);
    p.line(44, 24, 16, 37, items::kSteelLight);
    p.rect(48, 34, 4, 7, items::kIron);
    banner(p, s, 5, 21, 46, 1);
}

void trebuchet(Pen& p, const SideInk& s) {
    bed(p, s, 2, 12, 56, 8);
    p.line(10, 20, 29, 62, items::kWoodDark, 3);
    p.line(50, 20, 31, 62, items::kWoodDark, 3);
    p.line(17, 36, 43, 36, items::kWood, 2);
    p.disc(30, 62, 2.5f, items::kIron);
    p.rect(23, 26, 14, 8, s.side);  // the banner on the brace
    p.rect(23, 26, 14, 1, s.dark);
    p.rect(28, 28, 4, 4, s.light);
}

V along(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

constexpr V kBreech{16, 26};
constexpr float kBarrelLength = 44;

void canon(Pen& p, const SideInk& s) {
    // Carriage: a wedge on the main axle, its trail back to the small wheel.
    p.quad({14, 14}, {40, 14}, {38, 26}, {18, 24}, items::kWood);
    p.line(16, 16, 3, 6, items::kWoodDark, 4);
    p.rect(14, 14, 26, 2, s.side);
    // The barrel, raised a little.
    V u = along(kCanonTilt), n{-u.y, u.x};
    V b0 = kBreech, b1 = b0 + u * kBarrelLength;
    p.quad(b0 - n * 4.f, b1 - n * 2.5f, b1 + n * 2.5f, b0 + n * 4.f, items::kIron);
    p.line(b0.x + n.x * 2, b0.y + n.y * 2, b1.x + n.x * 1.5f, b1.y + n.y * 1.5f, items::kSteelDark);
    for (float t : {0.2f, 0.55f}) {
        V m = b0 + (b1 - b0) * t;
        p.line(m.x - n.x * 4, m.y - n.y * 4, m.x + n.x * 4, m.y + n.y * 4, s.side, 2);
    }
    p.disc(b0.x - 2, b0.y, 4, items::kIron);
    p.disc(27, 18, 2, items::kIron);
}

// The rack: its lower back corner, its length and the launch tubes' rows across it (texels).
constexpr V kRackOrigin{12, 21};
constexpr float kRackLength = 34, kRackDepth = 13;
float tubeRow(int row) { return 2.5f + 3.f * static_cast<float>(row); }

void hwacha(Pen& p, const SideInk& s) {
    bed(p, s, 3, 12, 50, 8);
    // The rack, tilted as its arrows leave, its launch tubes as dark holes.
    V o = kRackOrigin, u = along(kHwachaTilt), n{-u.y, u.x};
    p.quad(o, o + u * kRackLength, o + u * kRackLength + n * kRackDepth, o + n * kRackDepth, items::kWoodDark);
    p.quad(o + n * 1.f + u * 1.f, o + u * (kRackLength - 1) + n * 1.f, o + u * (kRackLength - 1) + n * (kRackDepth - 1),
           o + n * (kRackDepth - 1) + u * 1.f, items::kWood);
    for (int row = 0; row < 4; ++row)
        for (int k = 2; k < 32; k += 4) {
            V h = o + u * static_cast<float>(k) + n * tubeRow(row);
            p.px(static_cast<int>(h.x), static_cast<int>(h.y), items::kEdge);
        }
    p.rect(22, 20, 4, 4, items::kWoodDark);  // the prop
    banner(p, s, 50, 20, 44, -1);
}

void panzer(Pen& p, const SideInk& s) {
    // Tracks round the road wheels (the wheels are drawn on top), the hull, the turret.
    p.rect(4, 2, 76, 14, kTrack);
    p.disc(5, 9, 7, kTrack);
    p.disc(79, 9, 7, kTrack);
    for (int x = 2; x < 82; x += 4) p.rect(x, 1, 2, 2, items::kIron);
    p.quad({0, 16}, {84, 16}, {78, 28}, {6, 28}, kOlive);
    p.rect(4, 16, 78, 2, kOliveDark);
    p.rect(6, 22, 72, 2, s.side);
    p.quad({26, 28}, {58, 28}, {54, 46}, {30, 46}, kOlive);
    p.rect(28, 28, 28, 2, kOliveDark);
    p.rect(36, 34, 12, 6, s.side);  // the turret's emblem
    p.rect(40, 36, 4, 2, s.light);
    p.rect(36, 46, 8, 3, kOliveDark);  // the hatch
    banner(p, s, 32, 46, 50, -1);
}

// Body picture size and origin, in texels (without the outline margin).
BodyFrame frameOf(game::MachineType k) {
    switch (k) {
    case game::MachineType::Ballista: return {64, 52, {32, 18}};
    case game::MachineType::Trebuchet: return {60, 66, {30, 18}};
    case game::MachineType::Canon: return {62, 44, {26, 18}};
    case game::MachineType::Hwacha: return {56, 50, {28, 18}};
    case game::MachineType::Panzer: return {84, 50, {42, 20}};
    default: return {20, 20, {10, 10}};
    }
}

// A texel of a body picture as units from the machine's origin.
V fromOrigin(game::MachineType kind, V texel) { return (texel - frameOf(kind).origin) / kMachinePixelsPerUnit; }

std::shared_ptr<engine::Texture2D> mirrored(const engine::Texture2D& t) {
    auto m = engine::Texture2D::create(t.width(), t.height());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) m->setPixel(t.width() - 1 - x, y, t.getPixel(x, y));
    m->apply();
    return m;
}

std::shared_ptr<engine::Texture2D> mirroredY(const engine::Texture2D& t) {
    auto m = engine::Texture2D::create(t.width(), t.height());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) m->setPixel(x, t.height() - 1 - y, t.getPixel(x, y));
    m->apply();
    return m;
}

std::shared_ptr<engine::Sprite> sprite(std::shared_ptr<engine::Texture2D> t, V pivotTexel) {
    // The pen's outline margin is one texel on every side.
    V pivot{(pivotTexel.x + 1) / t->width(), (pivotTexel.y + 1) / t->height()};
    return engine::Sprite::create(t, {0, 0, t->width(), t->height()}, pivot, kMachinePixelsPerUnit);
}

}  // namespace

BodyFrame bodyFrame(game::MachineType kind) { return frameOf(kind); }

engine::Vec2 canonMuzzle() { return fromOrigin(game::MachineType::Canon, kBreech + along(kCanonTilt) * kBarrelLength); }

engine::Vec2 hwachaTube(int row) {
    V u = along(kHwachaTilt), n{-u.y, u.x};
    return fromOrigin(game::MachineType::Hwacha, kRackOrigin + u * (kRackLength - 1) + n * tubeRow(row));
}

std::shared_ptr<engine::Sprite> bodySprite(game::MachineType kind, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    auto& out = cache[{static_cast<int>(kind), left}];
    if (out) return out;
    BodyFrame f = frameOf(kind);
    Pen p(f.w, f.h);
    SideInk s = items::sideInk(left);
    switch (kind) {
    case game::MachineType::Ballista: ballista(p, s); break;
    case game::MachineType::Trebuchet: trebuchet(p, s); break;
    case game::MachineType::Canon: canon(p, s); break;
    case game::MachineType::Hwacha: hwacha(p, s); break;
    case game::MachineType::Panzer: panzer(p, s); break;
    default: p.rect(0, 0, f.w, f.h, s.side); break;
    }
    auto t = p.finish();
    if (left) return out = sprite(t, f.origin);
    // The Right side faces -x: the picture and its origin are mirrored.
    return out = sprite(mirrored(*t), {static_cast<float>(f.w - 1) - f.origin.x, f.origin.y});
}

std::shared_ptr<engine::Sprite> wheelSprite(float radius, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    int r = static_cast<int>(std::lround(radius * kMachinePixelsPerUnit));
    auto& out = cache[{r, left}];
    if (out) return out;
    SideInk s = items::sideInk(left);
    int d = 2 * r + 1;
    float c = static_cast<float>(r) + 0.5f;
    Pen p(d, d);
    p.disc(c, c, r + 0.4f, items::kWoodDark);
    p.ring(c, c, r - 1.2f, r + 0.4f, items::kIron);
    p.disc(c, c, r - 1.8f, {0, 0, 0, 0});
    // Spokes: six, so the turn shows.
    for (int k = 0; k < 6; ++k) {
        float a = k * kPi / 3;
        p.line(c, c, c + std::cos(a) * (r - 1.5f), c + std::sin(a) * (r - 1.5f), items::kWood);
    }
    p.line(c, c, c + (r - 1.5f), c, s.side);  // one marked spoke
    p.disc(c, c, std::max(1.5f, r * 0.25f), s.side);
    p.px(static_cast<int>(c), static_cast<int>(c), items::kIron);
    return out = sprite(p.finish(), {c - 0.5f, c - 0.5f});
}

std::shared_ptr<engine::Sprite> partSprite(Part part, bool left) {
    static std::map<std::pair<int, bool>, std::shared_ptr<engine::Sprite>> cache;
    auto& out = cache[{static_cast<int>(part), left}];
    if (out) return out;
    SideInk s = items::sideInk(left);
    // A part of the Right side turns by the mirrored angle (180 - a), which is a mirror only once
    // the picture is also turned upside down.
    auto sprite = [left](std::shared_ptr<engine::Texture2D> t, V pivotTexel) {
        if (left) return machines::sprite(t, pivotTexel);
        return machines::sprite(mirroredY(*t), {pivotTexel.x, static_cast<float>(t->height() - 3) - pivotTexel.y});
    };
    switch (part) {
    case Part::Bolt: {
        Pen p(30, 5);
        p.rect(0, 2, 25, 1, items::kWood);
        p.tri({25, 0}, {25, 4}, {30, 2}, items::kSteel);
        p.tri({0, 0}, {6, 2}, {0, 4}, s.side);
        out = sprite(p.finish(), {0, 2});
        break;
    }
    case Part::RackArrow: {
        Pen p(22, 3);
        p.rect(0, 1, 18, 1, items::kWood);
        p.tri({18, 0}, {18, 2}, {22, 1}, items::kSteel);
        p.rect(0, 0, 4, 3, s.side);
        out = sprite(p.finish(), {0, 1});
        break;
    }
    case Part::Arm: {
        // Axle at texel (14, 4); the counterweight behind it, the sling end at +x.
        Pen p(66, 12);
        p.rect(0, 0, 12, 12, items::kIron);
        p.rect(1, 4, 10, 3, s.side);
        p.rect(8, 3, 56, 3, items::kWood);
        p.rect(8, 5, 56, 1, items::kWoodDark);
        p.disc(14, 4.5f, 2, items::kIron);
        p.line(63, 4, 60, 9, kRope);
        p.line(63, 4, 65, 9, kRope);
        p.rect(59, 9, 7, 2, items::kLeather);  // the cup
        out = sprite(p.finish(), {14, 4});
        break;
    }
    case Part::Stone: {
        Pen p(9, 9);
        p.disc(4.5f, 4.5f, 4.4f, kStone);
        p.disc(3.5f, 5.5f, 1.5f, items::kSteel);
        p.px(6, 2, kStoneDark);
        p.px(5, 3, kStoneDark);
        out = machines::sprite(p.finish(), {4, 4});
        break;
    }
    case Part::Barrel: {
        Pen p(32, 5);
        p.rect(0, 0, 30, 5, kOliveDark);
        p.rect(0, 3, 30, 1, kOlive);
        p.rect(28, 0, 4, 5, kOliveDark);
        p.rect(8, 0, 2, 5, s.side);
        out = sprite(p.finish(), {0, 2});
        break;
    }
    case Part::Flash: {
        Pen p(14, 9);
        p.tri({0, 1}, {0, 7}, {14, 4}, kFlashOuter);
        p.disc(4, 4, 3.5f, kFlashOuter);
        p.disc(4, 4, 2, kFlashCore);
        out = machines::sprite(p.finish(), {0, 4});
        break;
    }
    case Part::Ball: {
        Pen p(7, 7);
        p.disc(3.5f, 3.5f, 3.4f, items::kIron);
        p.disc(2.5f, 4.5f, 1.2f, items::kSteelDark);
        out = machines::sprite(p.finish(), {3, 3});
        break;
    }
    case Part::Shell: {
        Pen p(10, 4);
        p.rect(0, 0, 6, 4, items::kGoldDark);
        p.rect(0, 1, 6, 1, items::kGold);
        p.tri({6, 0}, {6, 4}, {10, 2}, kOliveDark);
        p.rect(2, 0, 1, 4, s.side);
        out = sprite(p.finish(), {5, 2});
        break;
    }
    }
    return out;
}

}  // namespace content::machines
