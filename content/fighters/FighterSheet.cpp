/*
 * Holds the texel rectangles of each fighter kind's pieces and paints a sheet to match them. The
 * drawing functions take their rectangles from the same KindArt tables that kindArt hands out, so
 * moving a rectangle moves the painted picture with it. drawFighterSheet creates the texture,
 * picks the side's palette, lets one drawing function paint through a Pen and then applies the
 * pixels. Within a piece, later strokes cover earlier ones, so the order of the calls matters.
 */
#include "content/fighters/FighterSheet.h"

#include "engine/render/Texture2D.h"

namespace content {

namespace {

using engine::Color32;
using engine::RectInt;
using game::BodyPart;

// Inclusive texel ranges to a rectangle.
constexpr RectInt span(int x0, int x1, int y0, int y1) { return {x0, y0, x1 - x0 + 1, y1 - y0 + 1}; }

// Takes one rectangle per limb segment and stores it for the left and the right limb. Just the
// head gets its own pivot; the other pieces and the foot keep the centre.
KindArt makeArt(RectInt head, engine::Vec2 headPivot, RectInt b1, RectInt b2, RectInt b3, RectInt upHand,
                RectInt lowHand, RectInt upLeg, RectInt lowLeg, RectInt foot) {
    KindArt a;
    auto set = [&](BodyPart p, RectInt r) { a.pieces[static_cast<int>(p)].rect = r; };
    set(BodyPart::Head, head);
    a.pieces[static_cast<int>(BodyPart::Head)].pivot = headPivot;
    set(BodyPart::Body1, b1);
    set(BodyPart::Body2, b2);
    set(BodyPart::Body3, b3);
    set(BodyPart::UpHandLeft, upHand);
    set(BodyPart::UpHandRight, upHand);
    set(BodyPart::LowerHandLeft, lowHand);
    set(BodyPart::LowerHandRight, lowHand);
    set(BodyPart::UpLegLeft, upLeg);
    set(BodyPart::UpLegRight, upLeg);
    set(BodyPart::LowerLegLeft, lowLeg);
    set(BodyPart::LowerLegRight, lowLeg);
    a.foot.rect = foot;
    return a;
}

// Head and torso at the left of the sheet, arms in the middle, legs and feet at the right.
const KindArt kRagdoll =
    makeArt(span(0, 13, 41, 54), {0.5f, 0.5f}, span(1, 12, 28, 39), span(1, 12, 15, 26), span(1, 12, 0, 13),
            span(19, 24, 22, 38), span(19, 24, 5, 22), span(31, 36, 26, 44), span(31, 36, 5, 24), span(31, 40, 0, 5));
const KindArt kAndroid =
    makeArt(span(4, 17, 41, 54), {0.6002179f, 0.3885452f}, span(5, 16, 28, 39), span(5, 16, 15, 26), span(5, 16, 0, 13),
            span(23, 28, 22, 38), span(23, 28, 5, 20), span(35, 40, 26, 44), span(35, 40, 5, 24), span(34, 49, 0, 3));
const KindArt kBambo = makeArt(span(22, 30, 41, 56), {0.7488154f, 0.3152731f}, span(23, 29, 30, 39),
                               span(22, 29, 15, 26), span(22, 29, 0, 9), span(37, 40, 22, 38), span(37, 40, 5, 20),
                               span(52, 55, 26, 43), span(50, 55, 5, 24), span(47, 60, 0, 3));

// --- a little pixel pen ---
struct Pen {
    // Coordinates are texels of the whole sheet, not of a piece, with y counted from the bottom.
    engine::Texture2D& t;
    void px(int x, int y, Color32 c) { t.setPixel(x, y, c); }
    void fill(RectInt r, Color32 c) {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) px(x, y, c);
    }
    // Fill with a dark one-texel border.
    void box(RectInt r, Color32 c, Color32 edge) {
        fill(r, edge);
        // A rectangle up to two texels wide or high has no room inside the border and stays all
        // edge colour. A 16 by 4 foot keeps an inside of 14 by 2.
        if (r.w > 2 && r.h > 2) fill({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, c);
    }
    // A box with its four corners cut away.
    void round(RectInt r, Color32 c, Color32 edge) {
        box(r, c, edge);
        // Zero alpha, so the corners show nothing. This has to follow box, which paints them in
        // the edge colour.
        Color32 clear{0, 0, 0, 0};
        px(r.x, r.y, clear);
        px(r.x + r.w - 1, r.y, clear);
        px(r.x, r.y + r.h - 1, clear);
        px(r.x + r.w - 1, r.y + r.h - 1, clear);
    }
    // Paints h rows from sheet row y upward and spares the border columns at left and right. The
    // rows aren't clipped to r, so the caller must keep them inside.
    void band(RectInt r, int y, int h, Color32 c) {
        for (int yy = y; yy < y + h; ++yy)
            for (int x = r.x + 1; x < r.x + r.w - 1; ++x) px(x, yy, c);
    }
    // The upright counterpart of band: it spares the bottom and top rows of r, and the caller
    // keeps x and w inside.
    void column(RectInt r, int x, int w, Color32 c) {
        for (int xx = x; xx < x + w; ++xx)
            for (int y = r.y + 1; y < r.y + r.h - 1; ++y) px(xx, y, c);
    }
};

// The three shades that differ between the sides; the colours below are shared by both.
struct Palette {
    Color32 side, sideDark, sideLight;
};
Palette palette(bool left) {
    if (left) return {{62, 168, 74}, {32, 104, 44}, {128, 214, 120}};
    return {{204, 54, 48}, {128, 28, 28}, {240, 128, 104}};
}

const Color32 kEdge{24, 22, 28};
const Color32 kSkin{236, 196, 156};
const Color32 kHair{92, 58, 34};
const Color32 kPants{58, 66, 104};
const Color32 kShoe{44, 34, 32};
const Color32 kMetal{158, 168, 180};
const Color32 kMetalDark{96, 104, 118};
const Color32 kBamboo{206, 186, 104};
const Color32 kBambooRing{140, 118, 52};
const Color32 kWhite{250, 250, 250};

RectInt at(const KindArt& a, BodyPart p) { return a.pieces[static_cast<int>(p)].rect; }

// A person: skin, hair, the side's shirt, dark trousers and shoes. Faces +x.
void drawRagdoll(Pen& pen, const Palette& c) {
    const KindArt& a = kRagdoll;
    RectInt head = at(a, BodyPart::Head);
    pen.round(head, kSkin, kEdge);
    // The head covers rows 41 to 54, so this fills rows 50 to 53 and leaves the top border row.
    pen.band(head, head.y + head.h - 5, 4, kHair);
    // A shortened rectangle limits how far the column reaches: rows 48 to 52 in columns 1 to 3. As
    // the face looks toward +x, this is the back of the head.
    pen.column({head.x, head.y + 6, head.w, 7}, head.x + 1, 3, kHair);
    pen.px(head.x + 10, head.y + 8, kEdge);  // eye
    pen.px(head.x + 10, head.y + 9, kEdge);
    pen.px(head.x + 9, head.y + 4, kEdge);  // mouth
    pen.px(head.x + 10, head.y + 4, kEdge);
    pen.px(head.x + 11, head.y + 4, kEdge);
    RectInt b1 = at(a, BodyPart::Body1), b2 = at(a, BodyPart::Body2), b3 = at(a, BodyPart::Body3);
    pen.box(b1, c.side, kEdge);
    pen.band(b1, b1.y + b1.h - 3, 2, c.sideLight);  // collar
    pen.box(b2, c.side, kEdge);
    pen.column(b2, b2.x + 7, 1, c.sideDark);
    pen.box(b3, kPants, kEdge);
    pen.band(b3, b3.y + b3.h - 3, 2, kShoe);  // belt
    // Reading the left limbs is enough, since the right ones use the same rectangles. The same
    // holds for the legs and for the other kinds.
    RectInt uh = at(a, BodyPart::UpHandLeft), lh = at(a, BodyPart::LowerHandLeft);
    pen.box(uh, c.side, kEdge);
    pen.box(lh, kSkin, kEdge);
    // The forearm covers rows 5 to 22; the sleeve takes rows 18 to 21, next to the elbow.
    pen.band(lh, lh.y + lh.h - 5, 4, c.side);  // sleeve end
    RectInt ul = at(a, BodyPart::UpLegLeft), ll = at(a, BodyPart::LowerLegLeft);
    pen.box(ul, kPants, kEdge);
    pen.box(ll, kPants, kEdge);
    pen.box(a.foot.rect, kShoe, kEdge);
    pen.band(a.foot.rect, a.foot.rect.y + 1, 1, kWhite);  // sole
}

// A robot: grey plates, a visor and panels in the side's colour. Faces +x.
void drawAndroid(Pen& pen, const Palette& c) {
    const KindArt& a = kAndroid;
    RectInt head = at(a, BodyPart::Head);
    pen.box(head, kMetal, kEdge);
    // Columns 10 to 16 and rows 47 to 49, ending just short of the border in column 17. The white
    // glint fills columns 11 to 15 of the middle row.
    pen.fill({head.x + 6, head.y + 6, 7, 3}, c.sideLight);  // visor
    pen.fill({head.x + 7, head.y + 7, 5, 1}, kWhite);
    pen.band(head, head.y + 1, 2, kMetalDark);
    pen.px(head.x + 3, head.y + head.h - 1, kEdge);  // antenna
    RectInt b1 = at(a, BodyPart::Body1), b2 = at(a, BodyPart::Body2), b3 = at(a, BodyPart::Body3);
    pen.box(b1, kMetal, kEdge);
    pen.fill({b1.x + 3, b1.y + 3, 6, 6}, c.side);  // chest panel
    pen.fill({b1.x + 5, b1.y + 5, 2, 2}, c.sideLight);
    pen.box(b2, kMetalDark, kEdge);
    pen.band(b2, b2.y + 3, 2, c.side);
    pen.band(b2, b2.y + 7, 2, c.side);
    pen.box(b3, kMetal, kEdge);
    pen.band(b3, b3.y + b3.h - 4, 2, c.sideDark);
    RectInt uh = at(a, BodyPart::UpHandLeft), lh = at(a, BodyPart::LowerHandLeft);
    pen.box(uh, kMetal, kEdge);
    pen.band(uh, uh.y + uh.h - 4, 2, c.side);
    pen.box(lh, kMetalDark, kEdge);
    pen.band(lh, lh.y + 1, 3, kMetal);
    RectInt ul = at(a, BodyPart::UpLegLeft), ll = at(a, BodyPart::LowerLegLeft);
    pen.box(ul, kMetal, kEdge);
    pen.band(ul, ul.y + ul.h - 4, 2, c.side);
    pen.box(ll, kMetalDark, kEdge);
    pen.band(ll, ll.y + 8, 2, c.side);
    pen.box(a.foot.rect, kMetalDark, kEdge);
}

// A bamboo figure: thin ringed canes, a headband and sash in the side's colour. Faces +x.
void drawBambo(Pen& pen, const Palette& c) {
    const KindArt& a = kBambo;
    // Rings start `every` rows above the bottom and stop before the top border. For an upper arm
    // on rows 22 to 38 and a step of 5 they fall on rows 27, 32 and 37. The step must be above
    // zero, or the loop would not end.
    auto cane = [&](RectInt r, int every) {
        pen.box(r, kBamboo, kEdge);
        for (int y = r.y + every; y < r.y + r.h - 1; y += every) pen.band(r, y, 1, kBambooRing);
    };
    RectInt head = at(a, BodyPart::Head);
    // The skull starts three rows up, on row 44 of a head that spans 41 to 56, which leaves rows
    // 41 to 43 for the neck drawn below.
    pen.round({head.x, head.y + 3, head.w, head.h - 3}, kBamboo, kEdge);
    pen.band(head, head.y + head.h - 5, 2, c.side);  // headband
    pen.px(head.x + 7, head.y + 8, kEdge);           // eye
    pen.px(head.x + 7, head.y + 9, kEdge);
    pen.fill({head.x + 3, head.y, 3, 3}, kBambooRing);  // neck
    RectInt b1 = at(a, BodyPart::Body1), b2 = at(a, BodyPart::Body2), b3 = at(a, BodyPart::Body3);
    cane(b1, 4);
    // Painted after the cane so that it covers the rings. It lies on sheet columns 25 and 26, as
    // does the strip on Body2.
    pen.column(b1, b1.x + 2, 2, c.side);  // sash
    cane(b2, 4);
    pen.column(b2, b2.x + 3, 2, c.side);
    cane(b3, 4);
    pen.band(b3, b3.y + b3.h - 3, 2, c.sideDark);
    cane(at(a, BodyPart::UpHandLeft), 5);
    cane(at(a, BodyPart::LowerHandLeft), 5);
    cane(at(a, BodyPart::UpLegLeft), 5);
    cane(at(a, BodyPart::LowerLegLeft), 5);
    pen.box(a.foot.rect, kBambooRing, kEdge);
    pen.band(a.foot.rect, a.foot.rect.y + 1, 2, c.side);
}

}  // namespace

const KindArt& kindArt(FighterKindId kind) {
    // A value outside the enum also ends at the ragdoll. The reference is to a constant of this
    // file, so callers may keep it.
    switch (kind) {
    case FighterKindId::Android: return kAndroid;
    case FighterKindId::Bambo: return kBambo;
    case FighterKindId::Ragdoll: break;
    }
    return kRagdoll;
}

// Paints a new texture on each call; sheet in FighterTemplates.cpp is what keeps one per kind and
// side.
std::shared_ptr<engine::Texture2D> drawFighterSheet(FighterKindId kind, bool left) {
    auto tex = engine::Texture2D::create(kSheetSize, kSheetSize);
    Pen pen{*tex};
    Palette c = palette(left);
    switch (kind) {
    case FighterKindId::Ragdoll: drawRagdoll(pen, c); break;
    case FighterKindId::Android: drawAndroid(pen, c); break;
    case FighterKindId::Bambo: drawBambo(pen, c); break;
    }
    // Called once, after the last pixel is set.
    tex->apply();
    return tex;
}

}  // namespace content
