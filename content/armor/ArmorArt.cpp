#include "content/armor/ArmorArt.h"

#include <cmath>

#include "content/items/ItemPen.h"

namespace content::armor {

namespace {

using engine::Color32;
using game::ItemTypeArmor;
using game::PieceGroup;
using items::Pen;
using items::SideInk;
using V = engine::Vec2;

constexpr float kPi = 3.14159265f;

// What a set's plates are made of: three tones and the surface pattern.
enum class Surface { Cloth, Plate, Leather, Lamellae, Bronze, Scales, Star };
struct Look {
    Color32 base, dark, light;
    Surface surface;
};

Look look(ItemTypeArmor set) {
    switch (set) {
    case ItemTypeArmor::MilitaryArmor: return {{164, 148, 98}, {118, 106, 64}, {196, 182, 132}, Surface::Cloth};
    case ItemTypeArmor::IronArmor: return {items::kSteel, items::kSteelDark, items::kSteelLight, Surface::Plate};
    case ItemTypeArmor::LeatherArmor: return {items::kLeather, {104, 66, 36}, {186, 136, 88}, Surface::Leather};
    case ItemTypeArmor::SamuraiArmor: return {{46, 40, 52}, {24, 20, 28}, {150, 40, 40}, Surface::Lamellae};
    case ItemTypeArmor::RomanArmor: return {{204, 150, 66}, items::kGoldDark, {240, 206, 120}, Surface::Bronze};
    case ItemTypeArmor::PersidenArmor: return {{60, 150, 150}, {32, 96, 100}, items::kGold, Surface::Scales};
    case ItemTypeArmor::StarArmor: return {{236, 236, 240}, {70, 96, 180}, {255, 255, 255}, Surface::Star};
    }
    return {items::kSteel, items::kSteelDark, items::kSteelLight, Surface::Plate};
}

// The set's surface over a w x h area at (x, y).
void surface(Pen& p, const Look& k, int x, int y, int w, int h) {
    p.rect(x, y, w, h, k.base);
    switch (k.surface) {
    case Surface::Cloth:  // camouflage blots
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (((i * 7 + j * 13) % 11) < 3) p.px(i, j, k.dark);
        break;
    case Surface::Plate:  // a sheen down the front, rivets at the corners
        p.rect(x + w - 2, y, 1, h, k.light);
        p.rect(x, y, 1, h, k.dark);
        if (w > 4 && h > 4) {
            p.px(x + 1, y + 1, k.dark);
            p.px(x + w - 3, y + h - 2, k.dark);
        }
        break;
    case Surface::Leather:  // stitched seams
        for (int j = y + 1; j < y + h - 1; j += 2) {
            p.px(x + 1, j, k.light);
            p.px(x + w - 2, j, k.light);
        }
        break;
    case Surface::Lamellae:  // rows of small plates laced in red
        for (int j = y + 1; j < y + h; j += 3) p.rect(x, j, w, 1, k.dark);
        for (int j = y + 2; j < y + h; j += 3)
            for (int i = x + (j / 3) % 2; i < x + w; i += 3) p.px(i, j, k.light);
        break;
    case Surface::Bronze:  // overlapping bands
        for (int j = y + 2; j < y + h; j += 3) p.rect(x, j, w, 1, k.dark);
        p.rect(x + w - 2, y, 1, h, k.light);
        break;
    case Surface::Scales:  // staggered scales with gold edges
        for (int j = y; j < y + h; j += 2)
            for (int i = x + (j / 2) % 2; i < x + w; i += 2) p.px(i, j, (j / 2) % 3 == 0 ? k.light : k.dark);
        break;
    case Surface::Star:  // white plates with a blue stripe
        p.rect(x + w / 2 - 1, y, 2, h, k.dark);
        break;
    }
}

void star(Pen& p, float cx, float cy, float r, Color32 c) {
    for (int n = 0; n < 5; ++n) {
        float a = kPi / 2 + n * 2 * kPi / 5;
        V tip{cx + r * std::cos(a), cy + r * std::sin(a)};
        for (float side : {-1.f, 1.f}) {
            float b = a + side * kPi / 5;
            p.tri({cx, cy}, tip, {cx + 0.4f * r * std::cos(b), cy + 0.4f * r * std::sin(b)}, c);
        }
    }
}

// --- the helmets, facing +x ---

PiecePicture head(ItemTypeArmor set, const Look& k, const SideInk& s) {
    switch (set) {
    case ItemTypeArmor::MilitaryArmor: {  // a khaki helmet with a brim and the side's band
        Pen p(16, 9);
        p.disc(8, 2, 7.5f, k.base);
        p.clear(0, 0, 16, 2);
        surface(p, k, 2, 3, 12, 3);
        p.rect(0, 1, 16, 2, k.dark);
        p.rect(3, 4, 10, 1, s.side);
        return {p.finish(), {0, 4}};
    }
    case ItemTypeArmor::IronArmor: {  // a closed great helm with a visor slit
        Pen p(16, 17);
        p.rect(0, 0, 16, 13, k.base);
        p.disc(8, 12, 8, k.base);
        p.rect(14, 0, 1, 15, k.light);
        p.rect(8, 9, 8, 1, items::kEdge);                            // the slit
        for (int y = 3; y < 7; y += 2) p.rect(11, y, 3, 1, k.dark);  // breaths
        p.rect(0, 0, 16, 1, s.side);
        p.rect(6, 15, 4, 2, s.side);  // plume stub
        return {p.finish(), {0, 1.5f}};
    }
    case ItemTypeArmor::LeatherArmor: {  // a cap with ear flaps
        Pen p(16, 10);
        p.disc(8, 3, 7, k.base);
        p.clear(0, 0, 16, 3);
        p.rect(1, 0, 3, 5, k.dark);  // back flap
        surface(p, k, 3, 3, 10, 3);
        p.rect(1, 3, 14, 1, s.side);
        return {p.finish(), {0, 4}};
    }
    case ItemTypeArmor::SamuraiArmor: {  // a kabuto: neck guard, a gilt crest of horns
        Pen p(18, 16);
        p.disc(9, 5, 7, k.base);
        p.clear(0, 0, 18, 4);
        p.rect(0, 1, 6, 4, k.base);  // neck guard
        surface(p, k, 0, 1, 6, 4);
        p.rect(0, 1, 6, 1, s.side);
        p.rect(3, 5, 13, 1, s.side);
        p.line(11, 10, 17, 15, items::kGold, 2);  // the horns
        p.line(11, 10, 7, 15, items::kGold, 2);
        p.disc(11, 10, 1.5f, items::kGold);
        return {p.finish(), {0, 3}};
    }
    case ItemTypeArmor::RomanArmor: {  // bronze with cheek guards and the crest in the side's colour
        Pen p(17, 14);
        p.disc(8, 4, 7, k.base);
        p.clear(0, 0, 17, 4);
        p.rect(1, 0, 4, 5, k.base);   // neck guard
        p.rect(11, 0, 3, 5, k.dark);  // cheek guard
        p.rect(2, 5, 13, 1, k.dark);
        p.rect(3, 11, 11, 3, s.side);  // the crest
        p.rect(3, 13, 11, 1, s.light);
        p.rect(7, 10, 3, 1, k.dark);
        return {p.finish(), {0, 4}};
    }
    case ItemTypeArmor::PersidenArmor: {  // a spiked helm over a mail hood
        Pen p(16, 15);
        p.rect(0, 0, 7, 6, {150, 150, 158});
        for (int y = 0; y < 6; y += 2) p.rect(0, y, 7, 1, {104, 104, 112});
        p.disc(8, 5, 6.5f, k.base);
        p.clear(8, 0, 8, 5);
        surface(p, k, 3, 5, 10, 4);
        p.tri({5, 10}, {11, 10}, {8, 15}, items::kGold);  // the spike
        p.rect(2, 5, 13, 1, s.side);
        return {p.finish(), {0, 2.5f}};
    }
    case ItemTypeArmor::StarArmor: {  // a white helmet with a visor and a star
        Pen p(16, 15);
        p.disc(8, 7, 7.5f, k.base);
        p.clear(0, 0, 16, 1);
        p.rect(7, 4, 9, 4, s.light);  // visor
        p.rect(8, 6, 7, 1, k.light);
        p.rect(0, 1, 16, 1, s.side);
        star(p, 4, 10, 3, items::kGold);
        return {p.finish(), {0, 1.5f}};
    }
    }
    return {Pen(1, 1).finish(), {0, 0}};
}

// --- the body and limb pieces: the same cut for every set, the set's surface and the side's hem ---

PiecePicture piece(ItemTypeArmor set, PieceGroup g, const Look& k, const SideInk& s) {
    switch (g) {
    case PieceGroup::Body1: {  // breastplate with shoulders
        Pen p(14, 12);
        surface(p, k, 0, 0, 14, 12);
        p.clear(0, 11, 3, 1);
        p.clear(11, 11, 3, 1);
        p.rect(0, 0, 14, 1, s.side);
        if (set == ItemTypeArmor::StarArmor) star(p, 7, 6, 4, items::kGold);
        if (set == ItemTypeArmor::MilitaryArmor) p.rect(2, 6, 3, 3, s.side);  // the patch
        return {p.finish(), {0, 0.5f}};
    }
    case PieceGroup::Body2: {  // the belly plate
        Pen p(14, 12);
        surface(p, k, 0, 0, 14, 12);
        p.rect(0, 0, 14, 1, s.side);
        if (set == ItemTypeArmor::MilitaryArmor) {
            p.rect(2, 3, 4, 4, k.dark);  // pockets
            p.rect(8, 3, 4, 4, k.dark);
        }
        return {p.finish(), {0, 0}};
    }
    case PieceGroup::Body3: {  // belt and a short skirt
        Pen p(14, 9);
        surface(p, k, 0, 0, 14, 7);
        for (int x = 1; x < 14; x += 3) p.rect(x, 0, 1, 7, k.dark);  // the strips
        p.rect(0, 7, 14, 2, s.side);
        p.rect(6, 7, 2, 2, items::kGold);  // buckle
        return {p.finish(), {0, 3}};
    }
    case PieceGroup::UpHand: {  // pauldron over the upper arm
        Pen p(8, 11);
        surface(p, k, 1, 0, 6, 8);
        p.disc(4, 8, 4, k.base);
        p.rect(0, 7, 8, 1, k.dark);
        p.rect(1, 0, 6, 1, s.side);
        return {p.finish(), {0, 3}};
    }
    case PieceGroup::LowerHand: {  // bracer
        Pen p(8, 8);
        surface(p, k, 0, 0, 8, 8);
        p.rect(0, 0, 8, 1, s.side);
        p.rect(0, 7, 8, 1, k.dark);
        return {p.finish(), {0, -1}};
    }
    case PieceGroup::UpLeg: {  // thigh guard
        Pen p(8, 10);
        surface(p, k, 0, 0, 8, 10);
        p.rect(0, 0, 8, 1, s.side);
        return {p.finish(), {0, 2}};
    }
    case PieceGroup::LowerLeg: {  // greave, a knee cop on top
        Pen p(8, 12);
        surface(p, k, 0, 0, 8, 10);
        p.disc(4, 10, 2.5f, k.light);
        p.rect(0, 0, 8, 1, s.side);
        return {p.finish(), {0, -2}};
    }
    case PieceGroup::Head: break;
    }
    return {Pen(1, 1).finish(), {0, 0}};
}

}  // namespace

PiecePicture drawArmorPiece(ItemTypeArmor set, PieceGroup group, bool left) {
    Look k = look(set);
    SideInk s = items::sideInk(left);
    return group == PieceGroup::Head ? head(set, k, s) : piece(set, group, k, s);
}

}  // namespace content::armor
