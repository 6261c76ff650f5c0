/*
 * Draws each item's picture in code and wraps it as a sprite. itemSprite() gets a drawing function
 * from drawer(), runs it with the inks of the wanted side, and passes the texture to asSprite(). A
 * drawing function opens a Pen of the item's size, paints back to front so that later shapes cover
 * earlier ones, and ends with finish(). Coordinates are texels with y growing upward, which is why
 * helmets have larger y than torsos. Nothing is cached here, so every call draws again.
 * trapSprite() bypasses the table because it also needs the open or shut state.
 */
#include "content/items/ItemSprites.h"

#include <cmath>

#include "content/items/ItemPen.h"

namespace content::items {

namespace {

using game::ItemKind;
using V = engine::Vec2;

// Float, so std::cos and std::sin pick their float overloads and the brace-built points need no
// narrowing casts.
constexpr float kPi = 3.14159265f;

// ---------------------------------------------------------------- melee weapons

// A grip of side colour with a darker wrap every other texel.
void grip(Pen& p, const SideInk& s, int x, int y, int w, int h) {
    p.rect(x, y, w, h, s.side);
    // Starts one texel in, so the first column keeps the side colour: x = 2, w = 7 darkens columns
    // 3, 5 and 7. The grip paints over what is below it, so shafts must be drawn first.
    for (int i = x + 1; i < x + w; i += 2) p.rect(i, y, 1, h, s.dark);
}

std::shared_ptr<engine::Texture2D> sword(const SideInk& s) {
    Pen p(34, 10);
    grip(p, s, 2, 4, 7, 2);
    p.disc(1.5f, 5, 1.6f, kGold);
    p.rect(9, 1, 2, 8, kGold);
    p.rect(11, 3, 19, 4, kSteel);
    // Triangle corners are texel edges, not texel indices. The blade rect ends at x = 11 + 19 = 30
    // and spans y 3 to 7, so a base with those same numbers joins it without a gap.
    p.tri({30, 3}, {30, 7}, {34, 5}, kSteel);
    p.rect(11, 5, 18, 1, kSteelLight);
    p.rect(12, 4, 14, 1, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> knife(const SideInk& s) {
    Pen p(18, 7);
    grip(p, s, 0, 2, 7, 3);
    p.rect(7, 1, 1, 5, kSteelDark);
    p.rect(8, 2, 6, 3, kSteel);
    // The point sits at y 4.5, near the top of the blade's 2 to 5 span and not at its middle, so
    // the lower edge slopes up more steeply than the upper one slopes down.
    p.tri({14, 2}, {14, 5}, {18, 4.5f}, kSteel);
    p.rect(8, 4, 6, 1, kSteelLight);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> woodenSword(const SideInk& s) {
    Pen p(30, 9);
    grip(p, s, 0, 3, 7, 3);
    p.rect(7, 1, 2, 7, kWoodDark);
    p.rect(9, 2, 18, 5, kWood);
    p.tri({27, 2}, {27, 7}, {30, 4.5f}, kWood);
    p.line(10, 4, 25, 4, kWoodDark);
    p.line(13, 5, 20, 5, kWoodDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> axe(const SideInk& s) {
    Pen p(30, 16);
    p.rect(0, 6, 26, 3, kWood);
    grip(p, s, 1, 6, 6, 3);
    // The head flares from 7 texels tall at x = 19 to 14 at x = 27. It is painted after the shaft,
    // which runs on beneath it to x = 26, so no seam shows.
    p.quad({19, 4}, {27, 1}, {27, 15}, {19, 11}, kSteel);
    p.rect(26, 1, 2, 15, kSteelLight);
    p.rect(19, 5, 3, 5, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> hammer(const SideInk& s) {
    Pen p(30, 14);
    p.rect(0, 5, 22, 3, kWood);
    grip(p, s, 1, 5, 6, 3);
    // The head starts at x = 20 while the shaft runs to 22, so they overlap by two texels. Both
    // are centred on y 6.5; moving one means moving the other.
    p.rect(20, 0, 9, 13, kIron);
    p.rect(20, 0, 9, 2, kSteelDark);
    p.rect(20, 11, 9, 2, kSteelDark);
    p.rect(22, 3, 1, 7, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> mace(const SideInk& s) {
    Pen p(30, 16);
    p.rect(0, 6, 20, 3, kWoodDark);
    grip(p, s, 1, 6, 6, 3);
    // Eight spikes, 45 degrees apart. Each has its tip 7.5 from the centre and its two base
    // corners at radius 4, turned 0.4 radians either way. For k = 2 the tip is at (23.5, 15).
    for (int k = 0; k < 8; ++k) {
        float a = k * kPi / 4;
        float cx = 23.5f, cy = 7.5f;
        V tip{cx + 7.5f * std::cos(a), cy + 7.5f * std::sin(a)};
        V l{cx + 4 * std::cos(a + 0.4f), cy + 4 * std::sin(a + 0.4f)};
        V r{cx + 4 * std::cos(a - 0.4f), cy + 4 * std::sin(a - 0.4f)};
        p.tri(l, r, tip, kSteel);
    }
    // Painted after the spikes: its radius of 5 hides their bases at radius 4 and leaves about 2.5
    // texels of each point showing.
    p.disc(23.5f, 7.5f, 5, kIron);
    p.disc(22, 9, 1.5f, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> pike(const SideInk& s) {
    Pen p(56, 8);
    p.rect(0, 3, 46, 2, kWood);
    grip(p, s, 2, 3, 6, 2);
    grip(p, s, 20, 3, 4, 2);
    // The collar covers x 45 to 47, hiding the shaft's end at 46 and meeting the base of the point
    // at 47.
    p.rect(45, 2, 2, 4, kGold);
    p.tri({47, 0}, {47, 8}, {56, 4}, kSteel);
    p.line(47, 4, 54, 4, kSteelLight);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> powerPan(const SideInk& s) {
    Pen p(30, 16);
    p.rect(0, 6, 15, 3, Color32{44, 44, 50});
    grip(p, s, 1, 6, 7, 3);
    p.disc(22, 7.5f, 7.5f, Color32{56, 56, 64});
    p.disc(22, 7.5f, 5.5f, Color32{92, 92, 104});
    // The bright ring begins at radius 5.5, exactly where the inner disc ends, so it reads as the
    // lip between the pan's floor and its darker rim.
    p.ring(22, 7.5f, 5.5f, 6.2f, Color32{140, 140, 150});
    p.disc(20, 10, 1.2f, Color32{150, 150, 160});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> shovel(const SideInk& s) {
    Pen p(36, 12);
    p.rect(3, 5, 22, 2, kWood);
    p.rect(0, 2, 3, 8, s.side);  // the T-grip
    p.rect(1, 3, 1, 6, s.dark);
    p.rect(25, 1, 8, 10, kSteelDark);
    p.tri({33, 1}, {33, 11}, {36, 6}, kSteelDark);
    p.rect(25, 1, 1, 10, kIron);
    p.rect(27, 8, 5, 1, kSteel);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> scissors(const SideInk& s) {
    Pen p(28, 14);
    p.line(7, 10, 27, 6, kSteel, 2);
    p.line(7, 3, 27, 7, kSteel, 2);
    p.line(10, 9, 24, 6.5f, kSteelLight);
    // Each handle ring reaches x = 4 + 3.4 = 7.4, just past the blades' start at x = 7, so handle
    // and blade stay joined.
    p.ring(4, 10.5f, 1.4f, 3.4f, s.side);
    p.ring(4, 3, 1.4f, 3.4f, s.side);
    p.disc(13, 6.5f, 1.4f, kGold);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> chainSword(const SideInk& s) {
    Pen p(34, 11);
    grip(p, s, 0, 4, 8, 3);
    p.rect(8, 1, 2, 9, kIron);
    p.rect(10, 3, 20, 5, kSteelDark);
    p.tri({30, 3}, {30, 8}, {33, 5.5f}, kSteelDark);
    // Teeth sit in the rows just outside the blade, which fills rows 3 to 7: row 8 takes the even
    // columns and row 2 the odd ones. The one-texel stagger makes the two edges look like a
    // running chain.
    for (int x = 10; x < 31; x += 2) {
        p.px(x, 8, Color32{230, 150, 40});
        p.px(x + 1, 2, Color32{230, 150, 40});
    }
    p.rect(11, 5, 17, 1, kSteel);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> chainSaw(const SideInk& s) {
    Pen p(40, 16);
    p.rect(0, 1, 14, 11, s.side);
    p.rect(1, 2, 12, 3, s.dark);
    p.ring(6, 12, 2, 3.5f, kIron);  // top handle
    // Wipes rows 9 to 11 to cut off the ring's lower part, which also takes a piece of the body.
    // The next rect paints that band back, so only the arch above row 12 is left as a handle. The
    // three steps must stay in this order.
    p.clear(2, 9, 9, 3);
    p.rect(0, 9, 14, 3, s.side);
    p.rect(14, 4, 22, 5, kSteel);
    // Rounds the nose of the bar: the centre y 6.5 is the middle of the bar's 4 to 9 span, and the
    // radius 2.6 is about half its height.
    p.disc(36, 6.5f, 2.6f, kSteel);
    for (int x = 14; x < 38; x += 2) {
        p.px(x, 9, kIron);
        p.px(x + 1, 3, kIron);
    }
    p.rect(15, 6, 18, 1, kSteelLight);
    return p.finish();
}

// The blade colour is a parameter because two item kinds share this drawing and differ only there.
// The side's colours appear just on the hilt.
std::shared_ptr<engine::Texture2D> lightSaber(const SideInk& s, Color32 glow) {
    Pen p(36, 8);
    p.rect(0, 2, 10, 4, kSteel);
    p.rect(1, 2, 1, 4, kIron);
    p.rect(3, 2, 1, 4, kIron);
    p.rect(5, 5, 3, 1, s.side);  // the switch
    p.rect(6, 2, 3, 1, s.dark);
    p.rect(9, 1, 1, 6, kIron);
    p.rect(10, 2, 25, 4, glow);
    // The white core is two rows high inside the four-row glow and one column shorter, which
    // leaves a coloured border above, below and at the tip.
    p.rect(10, 3, 24, 2, kWhite);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> arbiter(const SideInk& s) {
    Pen p(34, 12);
    p.rect(0, 4, 11, 4, Color32{90, 80, 110});
    grip(p, s, 2, 4, 6, 4);
    Color32 glow{196, 160, 255};
    // The two beams mirror each other about y = 6, so their y values add up to 12 at both ends (7
    // and 5, 10 and 2). The thinner white cores follow the same rule; change one beam and its
    // partner must change too.
    p.line(11, 7, 32, 10, glow, 3);
    p.line(11, 5, 32, 2, glow, 3);
    p.line(12, 7, 30, 9.6f, kWhite);
    p.line(12, 5, 30, 2.4f, kWhite);
    // Drawn last so that the guard hides the blunt starts of both beams at x = 11.
    p.rect(10, 3, 2, 6, Color32{60, 54, 78});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> cerberus(const SideInk& s) {
    Pen p(34, 18);
    p.rect(0, 8, 23, 2, Color32{70, 60, 72});
    grip(p, s, 1, 8, 7, 2);
    const V heads[3] = {{26, 14}, {29, 9}, {26, 4}};
    // All three heads are built from the same offsets around h. The largest are h.x + 5 and h.y +
    // 4, so the head at (29, 9) ends at x 34 and the one at (26, 14) at y 18, exactly the canvas
    // size. Moving a head outward needs a larger Pen.
    for (V h : heads) {
        p.disc(h.x, h.y, 3.2f, Color32{64, 60, 66});
        p.tri({h.x + 1, h.y + 1.5f}, {h.x + 1, h.y - 1.5f}, {h.x + 5, h.y - 0.5f}, Color32{64, 60, 66});
        p.tri({h.x - 2, h.y + 2}, {h.x, h.y + 2}, {h.x - 1.5f, h.y + 4}, Color32{64, 60, 66});  // ear
        p.px(static_cast<int>(h.x) + 1, static_cast<int>(h.y) + 1, Color32{255, 60, 40});
        p.px(static_cast<int>(h.x) + 4, static_cast<int>(h.y) - 1, kWhite);  // fang
    }
    return p.finish();
}

std::shared_ptr<engine::Texture2D> stormbreaker(const SideInk& s) {
    Pen p(32, 20);
    p.rect(0, 9, 24, 2, Color32{176, 132, 84});
    grip(p, s, 1, 9, 7, 2);
    p.rect(19, 11, 9, 8, kIron);  // hammer side
    p.rect(19, 17, 9, 2, kSteelDark);
    // The blade hangs below the shaft and widens from 11 texels at y = 9 to 15 at y = 0, where the
    // light row that follows marks the cutting edge over the same 16 to 31 span.
    p.quad({18, 9}, {29, 9}, {31, 0}, {16, 0}, kSteel);  // axe blade
    p.rect(16, 0, 15, 1, kSteelLight);
    p.line(21, 14, 26, 14, Color32{120, 200, 255});
    p.line(23, 5, 26, 5, Color32{120, 200, 255});
    return p.finish();
}

// ---------------------------------------------------------------- ranged weapons

std::shared_ptr<engine::Texture2D> crossbow(const SideInk& s) {
    Pen p(30, 20);
    p.rect(0, 8, 22, 4, kWood);
    p.rect(2, 8, 6, 4, s.side);
    p.rect(8, 4, 3, 4, kWoodDark);
    p.line(21, 10, 25, 1, kWoodDark, 2);
    p.line(21, 10, 25, 19, kWoodDark, 2);
    // Both halves of the string run from a limb tip back to (15, 10), so the weapon is shown
    // drawn. The bolt is painted afterwards and lies over the string.
    p.line(25, 1, 15, 10, kSteelLight);
    p.line(25, 19, 15, 10, kSteelLight);
    p.rect(12, 11, 16, 1, kSteel);
    p.tri({28, 10}, {28, 13}, {30, 11.5f}, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> bow(const SideInk& s) {
    Pen p(14, 30);
    // The bow's curve is half a sine wave cut into 28 short lines: x bulges from 2 to 11 at
    // mid-height and returns to 2. Each piece ends where the next begins, so there are no gaps,
    // and the curve's ends (2, 1) and (2, 29) are also the ends of the string.
    for (int k = 0; k < 28; ++k) {
        float t0 = k / 28.f, t1 = (k + 1) / 28.f;
        p.line(2 + 9 * std::sin(kPi * t0), 1 + 28 * t0, 2 + 9 * std::sin(kPi * t1), 1 + 28 * t1, kWoodDark, 2);
    }
    p.line(2, 1, 2, 29, kSteelLight);
    // The grip covers rows 12 to 17, centred on y = 15 where the curve bulges furthest.
    p.rect(9, 12, 3, 6, s.side);
    p.rect(10, 13, 1, 4, s.dark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> flamethrower(const SideInk& s) {
    Pen p(36, 16);
    p.rect(0, 3, 10, 11, s.side);  // fuel tank
    p.rect(1, 12, 8, 1, s.light);
    p.rect(0, 6, 10, 1, s.dark);
    p.rect(10, 7, 17, 4, kSteelDark);
    p.rect(14, 2, 3, 5, kIron);
    p.rect(27, 6, 5, 6, kSteel);
    p.tri({32, 8}, {32, 10}, {35, 9}, Color32{255, 150, 40});
    p.px(33, 9, Color32{255, 230, 90});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> javelin(const SideInk& s) {
    Pen p(50, 6);
    p.rect(0, 2, 41, 2, kWood);
    // The grip sits near the middle of the 41-texel shaft, unlike the swung weapons, whose grip is
    // at the low-x end.
    grip(p, s, 18, 2, 5, 2);
    p.tri({41, 0}, {41, 6}, {50, 3}, kSteel);
    p.line(42, 3, 48, 3, kSteelLight);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> machineGun(const SideInk& s) {
    Pen p(42, 16);
    p.rect(0, 6, 8, 5, kIron);
    p.rect(1, 7, 5, 3, s.side);
    p.rect(8, 6, 21, 6, Color32{60, 62, 70});
    p.rect(29, 8, 12, 2, kSteel);
    // Four vent holes at x = 30, 33, 36 and 39, all in the upper of the barrel's two rows.
    for (int x = 30; x < 40; x += 3) p.px(x, 9, kIron);
    p.rect(14, 1, 6, 5, s.side);  // box magazine
    p.rect(15, 2, 4, 1, s.dark);
    p.line(27, 6, 24, 0, kIron);
    p.line(27, 6, 30, 0, kIron);
    p.rect(10, 12, 6, 1, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> magicStaff(const SideInk& s) {
    Pen p(40, 14);
    p.rect(0, 6, 31, 2, kWoodDark);
    grip(p, s, 8, 6, 6, 2);
    p.line(30, 7, 33, 12, kGold);
    p.line(30, 7, 33, 2, kGold);
    // Painted over the prongs. The orb spans y 3 to 11, so the prong ends at y 12 and 2 stay
    // visible and seem to hold it.
    p.disc(34.5f, 7, 4, Color32{170, 96, 250});
    // The highlight is one texel left and one up from the orb's centre. The ball of the tesla gun
    // and the boss of the wooden shield use the same offset, so the light comes from the upper
    // left throughout.
    p.disc(33.5f, 8, 1.8f, kWhite);
    p.px(38, 12, Color32{220, 190, 255});
    p.px(31, 12, Color32{220, 190, 255});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> shuriken(const SideInk& s) {
    Pen p(15, 15);
    V c{7.5f, 7.5f};
    // Four blades on the diagonals, at 45, 135, 225 and 315 degrees. Each is two triangles that
    // share the line from centre to tip, one light and one dark, which gives the look of a
    // bevelled edge.
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2 + kPi / 4;
        V tip{c.x + 7.5f * std::cos(a), c.y + 7.5f * std::sin(a)};
        V l{c.x + 2.5f * std::cos(a + kPi / 2), c.y + 2.5f * std::sin(a + kPi / 2)};
        p.tri(c, l, tip, kSteel);
        p.tri(c, tip, V{c.x + 2.5f * std::cos(a - kPi / 2), c.y + 2.5f * std::sin(a - kPi / 2)}, kSteelDark);
    }
    p.ring(7.5f, 7.5f, 1.5f, 3, s.side);
    p.disc(7.5f, 7.5f, 1.4f, kIron);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> pistol(const SideInk& s) {
    Pen p(20, 14);
    p.rect(3, 8, 16, 5, kSteelDark);
    p.rect(3, 11, 16, 1, kSteel);
    p.quad({3, 8}, {9, 8}, {8, 0}, {3, 0}, s.side);
    p.rect(4, 1, 1, 6, s.dark);
    p.ring(10, 7, 1, 2, kIron);
    p.rect(18, 10, 2, 2, kIron);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> rifle(const SideInk& s) {
    Pen p(44, 12);
    // The stock tapers from 7 texels high at the butt to 4 at x = 13, where the receiver starts.
    p.quad({0, 2}, {13, 5}, {13, 9}, {0, 9}, kWood);
    p.rect(2, 5, 6, 3, s.side);
    p.rect(13, 5, 12, 5, Color32{58, 58, 64});
    p.rect(25, 7, 18, 2, kSteelDark);
    p.rect(25, 5, 10, 2, kWood);
    p.rect(18, 1, 3, 4, kIron);
    p.rect(40, 9, 1, 2, kIron);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> rocketLauncher(const SideInk& s) {
    Pen p(44, 14);
    p.rect(0, 4, 36, 7, Color32{96, 112, 66});
    p.rect(4, 4, 3, 7, s.side);
    p.rect(28, 4, 3, 7, s.side);
    // Comes after the side bands so that the light streak runs unbroken across them along the
    // whole tube.
    p.rect(0, 9, 36, 1, Color32{130, 148, 92});
    p.quad({36, 3}, {38, 3}, {38, 12}, {36, 12}, kIron);
    p.tri({38, 4}, {38, 11}, {44, 7.5f}, Color32{176, 48, 40});
    p.rect(14, 0, 3, 4, kIron);
    p.rect(20, 11, 5, 2, kIron);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> shotgun(const SideInk& s) {
    Pen p(40, 12);
    p.quad({0, 1}, {12, 4}, {12, 9}, {0, 8}, kWood);
    p.rect(2, 4, 6, 3, s.side);
    p.rect(12, 4, 9, 6, Color32{58, 58, 64});
    p.rect(21, 8, 18, 2, kSteelDark);
    p.rect(21, 6, 18, 2, kSteel);
    // The pump sits in rows 3 to 5, directly under the lower barrel, which starts at row 6. The
    // two dark columns that follow are its grooves.
    p.rect(23, 3, 7, 3, kWood);
    p.rect(24, 3, 1, 3, kWoodDark);
    p.rect(26, 3, 1, 3, kWoodDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> sniper(const SideInk& s) {
    Pen p(54, 16);
    p.quad({0, 2}, {14, 5}, {14, 9}, {0, 9}, Color32{62, 70, 58});
    p.rect(2, 5, 7, 3, s.side);
    p.rect(14, 5, 12, 5, Color32{50, 52, 58});
    p.rect(26, 7, 27, 2, kSteelDark);
    p.rect(49, 6, 4, 4, kIron);
    p.rect(15, 11, 12, 3, kIron);  // scope
    p.rect(26, 11, 2, 3, Color32{100, 180, 240});
    // The receiver's top edge is y = 10 and the scope starts at y = 11. The two mounts fill the
    // row between them; without them the scope would float.
    p.rect(18, 10, 2, 1, kIron);
    p.rect(23, 10, 2, 1, kIron);
    p.line(40, 7, 37, 0, kIron);
    p.line(40, 7, 43, 0, kIron);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> sonicGun(const SideInk& s) {
    Pen p(34, 16);
    p.rect(6, 4, 17, 8, Color32{210, 226, 230});
    p.rect(6, 4, 17, 2, Color32{120, 170, 180});
    p.quad({8, 4}, {13, 4}, {12, 0}, {8, 0}, s.side);
    p.rect(0, 6, 6, 4, s.side);
    // Three sound waves as full rings around (22, 8), each 3 texels further out. The outermost
    // reaches x = 22 + 11.5 = 33.5, just inside the 34-texel canvas.
    for (int k = 0; k < 3; ++k) p.ring(22, 8, 4.5f + 3 * k, 5.5f + 3 * k, Color32{90, 230, 240});
    // Wipes everything left of x = 23 so that only the right-hand arcs of the rings remain. This
    // takes the gun's body as well, so its four shapes are painted again below.
    p.clear(0, 0, 23, 16);
    p.rect(6, 4, 17, 8, Color32{210, 226, 230});
    p.rect(6, 4, 17, 2, Color32{120, 170, 180});
    p.quad({8, 4}, {13, 4}, {12, 0}, {8, 0}, s.side);
    p.rect(0, 6, 6, 4, s.side);
    // The emitter spans x 19.5 to 24.5 and covers the cut at x = 23.
    p.disc(22, 8, 2.5f, Color32{90, 230, 240});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> stone(const SideInk& s) {
    Pen p(12, 10);
    p.disc(6, 5, 4.5f, Color32{128, 124, 118});
    p.disc(4, 6, 3.5f, Color32{128, 124, 118});
    // The darker disc lies to the lower right and the light one to the upper left, which shades
    // the flat outline into a round stone.
    p.disc(8, 4, 3.5f, Color32{110, 106, 100});
    p.disc(4.5f, 7, 1.5f, Color32{170, 166, 158});
    p.line(5, 2, 9, 6, s.side, 2);  // the side's mark
    return p.finish();
}

std::shared_ptr<engine::Texture2D> teslaGun(const SideInk& s) {
    Pen p(38, 18);
    p.rect(0, 6, 6, 5, s.side);
    p.rect(6, 5, 16, 7, Color32{184, 115, 51});
    p.rect(6, 10, 16, 1, Color32{222, 160, 96});
    p.quad({9, 5}, {14, 5}, {13, 0}, {9, 0}, s.dark);
    // Coil windings: a copper bar 9 texels high, then an iron one 7 high, four times from x = 22.
    // The ball drawn next starts at x = 28.5 and covers the last of them.
    for (int x = 22; x < 29; x += 2) {
        p.rect(x, 4, 1, 9, Color32{184, 115, 51});
        p.rect(x + 1, 5, 1, 7, kIron);
    }
    p.disc(32, 8.5f, 3.5f, kSteel);
    p.disc(31, 9.5f, 1.2f, kSteelLight);
    p.line(34, 12, 36, 14, Color32{140, 220, 255});
    p.line(36, 14, 35, 16, Color32{140, 220, 255});
    p.line(35, 5, 37, 3, Color32{140, 220, 255});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> xm25(const SideInk& s) {
    Pen p(40, 16);
    p.rect(0, 4, 8, 6, Color32{70, 66, 58});
    p.rect(1, 5, 5, 3, s.side);
    p.rect(8, 3, 23, 9, Color32{176, 158, 112});
    p.rect(8, 3, 23, 2, Color32{140, 124, 84});
    p.rect(31, 5, 8, 5, kIron);
    p.rect(37, 4, 2, 7, kIron);
    p.rect(15, 12, 11, 4, kIron);  // the sight
    p.rect(25, 13, 1, 2, Color32{255, 90, 70});
    p.quad({12, 3}, {17, 3}, {16, 0}, {12, 0}, Color32{70, 66, 58});
    return p.finish();
}

// ---------------------------------------------------------------- armour sets

// A torso plate with shoulders, from (2, 0) to (21, 16).
void chest(Pen& p, Color32 body, Color32 shade) {
    // The clear() below erases whatever is already there, so call this before any other drawing.
    // The torso stays below y = 16, which leaves the upper half of the 24 by 32 canvas for a
    // helmet.
    p.rect(4, 0, 16, 15, body);
    p.rect(2, 10, 20, 6, body);
    p.clear(9, 14, 6, 2);  // the neck
    p.rect(4, 0, 16, 2, shade);
    p.rect(11, 2, 2, 11, shade);
}

std::shared_ptr<engine::Texture2D> military(const SideInk& s) {
    Pen p(24, 32);
    Color32 olive{104, 116, 64}, oliveDark{72, 82, 42};
    chest(p, olive, oliveDark);
    p.rect(5, 4, 5, 4, oliveDark);  // pockets
    p.rect(14, 4, 5, 4, oliveDark);
    p.rect(14, 10, 4, 3, s.side);  // the side's patch
    p.disc(12, 22, 7.5f, olive);
    // Cuts the disc down to a dome from row 22 up. The wipe starts at row 17 because the torso
    // ends at row 15; starting lower could damage the shoulders. Most of the other helmets below
    // are cut the same way.
    p.clear(0, 17, 24, 5);
    p.rect(3, 21, 18, 2, oliveDark);  // brim
    p.rect(6, 25, 12, 1, s.side);
    p.rect(9, 27, 2, 1, oliveDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> iron(const SideInk& s) {
    Pen p(24, 32);
    chest(p, kSteel, kSteelDark);
    p.rect(4, 2, 16, 2, s.side);  // belt
    p.rect(2, 14, 4, 2, kSteelLight);
    p.rect(18, 14, 4, 2, kSteelLight);
    p.rect(6, 19, 12, 10, kSteel);
    p.disc(12, 27, 6, kSteel);
    // The disc would rise to y = 27 + 6 = 33, above the canvas. The wipe cuts it level at 29, and
    // the next line adds one row back as the flat top. The plume reaches into these rows, so it
    // has to come later.
    p.clear(0, 29, 24, 3);
    p.rect(6, 29, 12, 1, kSteel);
    p.rect(8, 24, 9, 1, kEdge);  // visor slit
    p.rect(12, 19, 1, 11, kSteelDark);
    p.rect(15, 27, 3, 3, s.side);  // a plume stub
    p.px(14, 21, kEdge);
    p.px(16, 21, kEdge);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> leather(const SideInk& s) {
    Pen p(24, 32);
    chest(p, kLeather, Color32{104, 66, 36});
    // Stitches on both sides of the centre seam in columns 11 and 12. The right one is a row
    // higher than the left (y and y + 1), so they look laced crosswise.
    for (int y = 4; y < 13; y += 2) {
        p.px(10, y, Color32{220, 190, 140});
        p.px(13, y + 1, Color32{220, 190, 140});
    }
    p.rect(4, 2, 16, 2, s.side);
    p.disc(12, 23, 6.5f, kLeather);
    p.clear(0, 17, 24, 6);
    p.rect(5, 21, 3, 4, Color32{104, 66, 36});  // ear flaps
    p.rect(16, 21, 3, 4, Color32{104, 66, 36});
    p.rect(6, 24, 12, 1, s.side);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> samurai(const SideInk& s) {
    Pen p(24, 32);
    Color32 lacquer{40, 36, 44};
    // Body and shade are the same colour, so the seam and hem of the shared torso vanish and only
    // the lacing breaks up the plate.
    chest(p, lacquer, lacquer);
    for (int y = 1; y < 15; y += 3) p.rect(4, y, 16, 1, s.side);
    // Gold studs in row 8, between the lacing bands in rows 7 and 10.
    for (int x = 5; x < 20; x += 3) p.px(x, 8, kGold);
    p.rect(2, 13, 4, 3, s.side);
    p.rect(18, 13, 4, 3, s.side);
    p.disc(12, 22, 6, lacquer);
    p.clear(0, 17, 24, 4);
    // Fills row 20, which the wipe has just emptied, so it must follow it. At 16 texels it is
    // wider than the 12-texel dome and so flares out.
    p.rect(4, 20, 16, 2, lacquer);  // neck guard flare
    p.rect(4, 20, 16, 1, s.side);
    p.line(12, 25, 6, 31, kGold, 2);  // the horns
    p.line(12, 25, 18, 31, kGold, 2);
    p.disc(12, 25, 1.5f, kGold);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> roman(const SideInk& s) {
    Pen p(24, 32);
    chest(p, Color32{200, 150, 70}, kGoldDark);
    for (int y = 4; y < 14; y += 3) p.rect(4, y, 16, 1, kGoldDark);
    for (int x = 4; x < 20; x += 3) p.rect(x, 0, 2, 3, s.side);  // leather strips
    p.disc(12, 22, 6, kSteel);
    p.clear(0, 17, 24, 4);
    // Painted after the wipe, which would erase their lower rows. The space left between the two
    // guards is the face opening.
    p.rect(5, 19, 3, 4, kSteel);  // cheek guards
    p.rect(16, 19, 3, 4, kSteel);
    p.rect(6, 27, 12, 5, s.side);  // the crest
    p.rect(6, 30, 12, 2, s.light);
    p.rect(7, 23, 10, 1, kSteelDark);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> persian(const SideInk& s) {
    Pen p(24, 32);
    chest(p, Color32{188, 150, 72}, kGoldDark);
    for (int y = 2; y < 14; y += 2)
        for (int x = 4 + (y / 2) % 2; x < 20; x += 2) p.px(x, y, kGoldDark);  // scales
    p.line(4, 12, 19, 3, s.side, 2);                                          // sash
    p.rect(6, 19, 12, 3, Color32{150, 150, 158});                             // mail
    for (int x = 6; x < 18; x += 2) p.px(x, 19, Color32{100, 100, 108});
    p.disc(12, 24, 5, kSteel);
    p.clear(0, 17, 24, 5);
    // The wipe of rows 17 to 21 that trims the helmet also removes the mail in rows 19 to 21, so
    // the mail is painted again here.
    p.rect(6, 19, 12, 3, Color32{150, 150, 158});
    p.tri({8, 27}, {16, 27}, {12, 32}, kSteel);  // the spike
    p.rect(7, 23, 10, 1, s.side);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> star(const SideInk& s) {
    Pen p(24, 32);
    chest(p, Color32{236, 236, 240}, Color32{180, 184, 196});
    p.rect(2, 14, 4, 2, s.side);
    p.rect(18, 14, 4, 2, s.side);
    for (int k = 0; k < 5; ++k) {  // the star emblem
        // Starts at 90 degrees so that the first point faces up, with its tip at (12, 12.5). The
        // others follow every 72 degrees.
        float a = kPi / 2 + k * 2 * kPi / 5;
        // Each point is two triangles sharing the centre-to-tip line. Their outer corners lie at
        // radius 2, 36 degrees to either side, which is halfway to the next point, so neighbouring
        // points meet in the same notch.
        p.tri({12, 7.5f}, {12 + 5 * std::cos(a), 7.5f + 5 * std::sin(a)},
              {12 + 2 * std::cos(a + kPi / 5), 7.5f + 2 * std::sin(a + kPi / 5)}, kGold);
        p.tri({12, 7.5f}, {12 + 5 * std::cos(a), 7.5f + 5 * std::sin(a)},
              {12 + 2 * std::cos(a - kPi / 5), 7.5f + 2 * std::sin(a - kPi / 5)}, kGold);
    }
    p.disc(12, 24, 6.5f, Color32{236, 236, 240});
    p.clear(0, 17, 24, 2);
    p.rect(6, 22, 12, 4, s.light);  // visor
    p.rect(7, 24, 10, 1, kWhite);
    p.rect(11, 29, 2, 2, s.side);
    return p.finish();
}

// ---------------------------------------------------------------- shields

std::shared_ptr<engine::Texture2D> ironShield(const SideInk& s) {
    Pen p(18, 24);
    p.rect(0, 9, 18, 15, kSteelDark);
    p.tri({0, 9.5f}, {18, 9.5f}, {9, 0}, kSteelDark);
    // The same outline one texel smaller, leaving the dark shape below visible as a rim. The
    // shield's point is at y = 0, the bottom.
    p.rect(1, 10, 16, 13, kSteel);
    p.tri({1, 10}, {17, 10}, {9, 1.5f}, kSteel);
    p.rect(8, 4, 2, 17, s.side);  // the cross
    p.rect(3, 15, 12, 2, s.side);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> magicShield(const SideInk& s) {
    Pen p(22, 22);
    p.disc(11, 11, 11, Color32{110, 56, 170});
    p.ring(11, 11, 8.5f, 10, Color32{196, 146, 255});
    p.ring(11, 11, 5, 6, s.side);
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2;
        // The spokes are 4 long and stop short of the side ring, which starts at radius 5.
        p.line(11, 11, 11 + 4 * std::cos(a), 11 + 4 * std::sin(a), Color32{240, 220, 255});
    }
    p.disc(11, 11, 1.5f, kWhite);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> policeShield(const SideInk& s) {
    Pen p(16, 28);
    p.rect(0, 0, 16, 28, Color32{60, 72, 92});
    p.rect(1, 1, 14, 26, Color32{150, 184, 214});
    p.rect(3, 18, 10, 6, Color32{200, 222, 240});  // window
    p.rect(1, 10, 14, 4, Color32{30, 32, 40});     // the band
    p.rect(3, 11, 10, 2, kWhite);
    p.disc(8, 5, 2.5f, s.side);  // badge
    return p.finish();
}

std::shared_ptr<engine::Texture2D> powerShield(const SideInk& s) {
    Pen p(22, 24);
    V c{11, 12};
    V corner[6];
    // Six corners, 60 degrees apart from 120 degrees on, which gives flat top and bottom edges and
    // points at left and right. The y radius is 12 against 11 for x, so the hexagon is slightly
    // tall. For k = 1 the corner is (0, 12).
    for (int k = 0; k < 6; ++k)
        corner[k] = {c.x + 11 * std::cos(k * kPi / 3 + kPi / 2 + kPi / 6),
                     c.y + 12 * std::sin(k * kPi / 3 + kPi / 2 + kPi / 6)};
    for (int k = 0; k < 6; ++k) p.tri(c, corner[k], corner[(k + 1) % 6], s.side);
    // Repeats the fan with each corner pulled to 80 percent of its distance from the centre: (0,
    // 12) becomes (2.2, 12), leaving a rim of the side's colour. It is a loop of its own so that
    // no outer wedge can paint over an inner one along a shared edge.
    for (int k = 0; k < 6; ++k)
        p.tri(c, {c.x + (corner[k].x - c.x) * 0.8f, c.y + (corner[k].y - c.y) * 0.8f},
              {c.x + (corner[(k + 1) % 6].x - c.x) * 0.8f, c.y + (corner[(k + 1) % 6].y - c.y) * 0.8f},
              Color32{80, 220, 230});
    // The two halves of the bolt overlap between y 12 and 13, so it does not break in the middle.
    p.quad({12, 20}, {14, 20}, {10, 12}, {8, 12}, Color32{255, 230, 60});  // lightning
    p.quad({10, 13}, {14, 13}, {12, 4}, {10, 4}, Color32{255, 230, 60});
    return p.finish();
}

std::shared_ptr<engine::Texture2D> romanShield(const SideInk& s) {
    Pen p(18, 28);
    p.rect(0, 1, 18, 26, kGold);
    // Two crossed rects make a rounded outline: each leaves out the outermost rows or columns of
    // the other, so the four corner texels such as (0, 0) stay empty.
    p.rect(1, 0, 16, 28, kGold);
    p.rect(2, 2, 14, 24, s.side);
    p.line(3, 22, 15, 6, kGold);
    p.line(3, 6, 15, 22, kGold);
    p.disc(9, 14, 3.5f, kGoldDark);
    p.disc(9, 14, 2.5f, kGold);
    return p.finish();
}

std::shared_ptr<engine::Texture2D> woodenShield(const SideInk& s) {
    Pen p(22, 22);
    p.disc(11, 11, 11, kIron);
    p.disc(11, 11, 9.5f, kWood);
    // Plank seams at x = 4, 8, 12 and 16. The ring and the boss come later and cover them at the
    // centre.
    for (int x = 4; x < 20; x += 4) p.rect(x, 2, 1, 18, kWoodDark);
    p.ring(11, 11, 6, 7, s.side);
    p.disc(11, 11, 3, kSteel);
    p.disc(10, 12, 1, kSteelLight);
    return p.finish();
}

// ---------------------------------------------------------------- hazards

std::shared_ptr<engine::Texture2D> trap(const SideInk& s, bool shut) {
    Pen p(24, 12);
    p.rect(2, 0, 20, 2, kIron);
    p.rect(9, 2, 6, 2, s.side);  // the plate
    if (!shut) {
        p.rect(0, 1, 9, 2, kSteelDark);
        p.rect(15, 1, 9, 2, kSteelDark);
        // Upright teeth, two texels wide, along the flattened jaw. The float casts are needed
        // because a brace-built point does not accept an int variable as a float.
        for (int x = 0; x < 9; x += 2) p.tri({float(x), 3}, {float(x + 2), 3}, {x + 1.f, 5}, kSteel);
        for (int x = 15; x < 24; x += 2) p.tri({float(x), 3}, {float(x + 2), 3}, {x + 1.f, 5}, kSteel);
    } else {
        // The closed jaws are the upper half of a ring around (12, 1). The wipe that follows
        // removes its part in row 0, and the base's lower row with it, which is why base and plate
        // are painted again at the end.
        p.ring(12, 1, 8.5f, 10, kSteelDark);
        p.clear(0, 0, 24, 1);
        // Five teeth from 30 to 150 degrees, pointing inward from the ring's inner edge at radius
        // 8.5 to radius 6. For k = 3 the tip is at (12, 7).
        for (int k = 1; k < 6; ++k) {
            float a = k * kPi / 6;
            p.tri({12 + 8.5f * std::cos(a - 0.12f), 1 + 8.5f * std::sin(a - 0.12f)},
                  {12 + 8.5f * std::cos(a + 0.12f), 1 + 8.5f * std::sin(a + 0.12f)},
                  {12 + 6 * std::cos(a), 1 + 6 * std::sin(a)}, kSteel);
        }
        p.rect(2, 0, 20, 2, kIron);
        p.rect(9, 2, 6, 2, s.side);
    }
    return p.finish();
}

std::shared_ptr<engine::Texture2D> landMine(const SideInk& s) {
    Pen p(16, 7);
    p.rect(1, 0, 14, 4, Color32{84, 92, 60});
    p.rect(0, 1, 16, 2, Color32{84, 92, 60});
    p.rect(1, 3, 14, 1, Color32{110, 120, 80});
    p.rect(5, 4, 6, 2, kIron);
    p.rect(7, 6, 2, 1, s.side);  // the armed light
    p.rect(6, 5, 4, 1, s.light);
    return p.finish();
}

using Draw = std::shared_ptr<engine::Texture2D> (*)(const SideInk&);

// Maps a kind to its drawing function. Lambdas that capture nothing convert to the plain function
// pointer, which lets them fix an extra argument such as the blade colour or the open trap. The
// default case returns null, so a new kind without an entry here compiles but gets no sprite.
Draw drawer(ItemKind k) {
    switch (k) {
    case ItemKind::Stab_Woon: return woodenSword;
    case ItemKind::Stab_Arbiter: return arbiter;
    case ItemKind::Stab_Axe: return axe;
    case ItemKind::Stab_Cerberus: return cerberus;
    case ItemKind::Stab_ChainSword: return chainSword;
    case ItemKind::Stab_ChainSaw: return chainSaw;
    case ItemKind::Stab_Hammer: return hammer;
    case ItemKind::Stab_Knife: return knife;
    case ItemKind::Stab_LightBlue: return [](const SideInk& s) { return lightSaber(s, {110, 196, 255}); };
    case ItemKind::Stab_LightRed: return [](const SideInk& s) { return lightSaber(s, {255, 84, 84}); };
    case ItemKind::Stab_Mace: return mace;
    case ItemKind::Stab_Pike: return pike;
    case ItemKind::Stab_PowerPan: return powerPan;
    case ItemKind::Stab_Scissors: return scissors;
    case ItemKind::Stab_Shovel: return shovel;
    case ItemKind::Stab_Stormbreaker: return stormbreaker;
    case ItemKind::Stab_Sword: return sword;
    case ItemKind::Rang_Bow: return bow;
    case ItemKind::Rang_Cross: return crossbow;
    case ItemKind::Rang_Flame: return flamethrower;
    case ItemKind::Rang_Javalin: return javelin;
    case ItemKind::Rang_Machine: return machineGun;
    case ItemKind::Rang_Magic: return magicStaff;
    case ItemKind::Rang_Ninja: return shuriken;
    case ItemKind::Rang_Pistol: return pistol;
    case ItemKind::Rang_Rifle: return rifle;
    case ItemKind::Rang_Rocket: return rocketLauncher;
    case ItemKind::Rang_Shotgun: return shotgun;
    case ItemKind::Rang_Sniper: return sniper;
    case ItemKind::Rang_Sonic: return sonicGun;
    case ItemKind::Rang_Stone: return stone;
    case ItemKind::Rang_Tesla: return teslaGun;
    case ItemKind::Rang_XM25: return xm25;
    case ItemKind::Armor_Miliki: return military;
    case ItemKind::Armor_Iron: return iron;
    case ItemKind::Armor_Samurai: return samurai;
    case ItemKind::Armor_Persian: return persian;
    case ItemKind::Armor_Star: return star;
    case ItemKind::Armor_Roman: return roman;
    case ItemKind::Armor_Leather: return leather;
    case ItemKind::Shield_Iron: return ironShield;
    case ItemKind::Shield_Magic: return magicShield;
    case ItemKind::Shield_Police: return policeShield;
    case ItemKind::Shield_Power: return powerShield;
    case ItemKind::Shield_Roman: return romanShield;
    case ItemKind::Shield_Wooden: return woodenShield;
    case ItemKind::MC_Trap: return [](const SideInk& s) { return trap(s, false); };
    case ItemKind::MC_Landmine: return landMine;
    default: return nullptr;
    }
}

std::shared_ptr<engine::Sprite> asSprite(std::shared_ptr<engine::Texture2D> t) {
    // The sprite covers the whole texture with its pivot at the centre. All items share one scale,
    // so canvas size decides size in the world: the 56-texel pike is twice as long as the 28-texel
    // scissors. The texture must not be null, since its size is read here.
    return engine::Sprite::create(t, {0, 0, t->width(), t->height()}, {0.5f, 0.5f}, kItemPixelsPerUnit);
}

}  // namespace

std::shared_ptr<engine::Sprite> itemSprite(game::ItemKind kind, bool left) {
    Draw d = drawer(kind);
    // Checked before the call because d is a bare function pointer; a caller must expect null for
    // kinds that have no drawing.
    if (!d) return nullptr;
    return asSprite(d(sideInk(left)));
}

// With shut false this draws the same picture as itemSprite() does for MC_Trap.
std::shared_ptr<engine::Sprite> trapSprite(bool left, bool shut) { return asSprite(trap(sideInk(left), shut)); }

}  // namespace content::items
