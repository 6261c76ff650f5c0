/*
 * Checks the painters piece by piece, without a fighter, against a second copy of the design kept
 * in this file. A hit goes through runPainter, which lowers the health, picks the band from the
 * result, paints the canvas and calls the actions; RecordingActions writes those calls down so
 * that their order can be compared. Bands, cells and colours are checked for painters on a normal
 * canvas, then writes beyond a small texture, a missing texture and the colour kept after a hit.
 * Tests that paint random speckles set the seed first, so the results repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WoundCanvasFixture.h"
#include "engine/core/Random.h"
#include "fighters/wounds/PainterTable.h"
#include "fighters/wounds/WoundPainter.h"

using namespace game::wounds;
using namespace woundtest;

namespace {

// The painters as the design gives them: thresholds, wound cells, lower-band cells, clear columns.
struct Expected {
    // Compared letter for letter with the name in the painter table, so the spelling in these rows
    // is part of the check.
    const char* name;
    WoundKind kind;
    PieceGroup piece;
    // Both bounds belong to the band below them: above upper nothing happens, above lower and up
    // to upper is a wound, and the rest is the lower band. With 988 and 494, a health of 989 is
    // unhurt, 988 wounded and 494 in the lower band.
    float upper, lower;
    // The cells painted in each band, as first and last x, then first and last y, both ends
    // included. The lower band's rectangle is not always the larger one: the Bambo pieces use two
    // different places.
    Rect wound, lower_;
    // Columns of the lower band that must come out clear in each row. Empty for Bambo, whose cells
    // are solid.
    std::vector<int> clear;
};

const std::vector<Expected>& expectedPainters() {
    using K = WoundKind;
    using P = PieceGroup;
    // Built on the first call and then shared. The lower threshold is half the upper, rounded up,
    // in each row but one: Body3_Bambo has 484 with 988, so the column cannot be replaced by a
    // formula.
    static const std::vector<Expected> rows = {
        {"Head_Ragdoll", K::Ragdoll, P::Head, 260, 130, {5, 13, 41, 54}, {0, 13, 41, 54}, {0, 1, 2, 12, 13}},
        {"Body1_Ragdoll", K::Ragdoll, P::Body1, 988, 494, {5, 12, 28, 39}, {1, 12, 28, 39}, {1, 2, 11, 12}},
        {"Body2_Ragdoll", K::Ragdoll, P::Body2, 1235, 618, {5, 12, 15, 26}, {1, 12, 15, 26}, {1, 2, 11, 12}},
        {"Body3_Ragdoll", K::Ragdoll, P::Body3, 865, 433, {5, 12, 0, 13}, {1, 12, 0, 13}, {1, 2, 11, 12}},
        {"UpHand_Ragdoll", K::Ragdoll, P::UpHand, 309, 155, {22, 24, 22, 38}, {19, 24, 22, 38}, {19, 24}},
        {"LowerHand_Ragdoll", K::Ragdoll, P::LowHand, 247, 124, {22, 24, 5, 22}, {19, 24, 5, 22}, {19, 24}},
        {"UpLeg_Ragdoll", K::Ragdoll, P::UpLeg, 371, 186, {34, 36, 26, 44}, {31, 36, 26, 44}, {31, 36}},
        {"LowLeg_Ragdoll", K::Ragdoll, P::LowLeg, 185, 93, {31, 36, 5, 24}, {31, 36, 5, 24}, {31, 36}},
        {"Head_Anroid", K::Android, P::Head, 650, 325, {6, 17, 41, 54}, {4, 17, 41, 54}, {4, 5, 16, 17}},
        {"Body1_Anroid", K::Android, P::Body1, 2600, 1300, {10, 16, 28, 39}, {5, 16, 28, 39}, {5, 15, 16}},
        {"Body2_Anroid", K::Android, P::Body2, 3250, 1625, {9, 16, 15, 26}, {5, 16, 15, 26}, {5, 15, 16}},
        {"Body3_Anroid", K::Android, P::Body3, 2275, 1138, {11, 16, 0, 13}, {5, 16, 0, 13}, {12, 13}},
        {"UpHand_Android", K::Android, P::UpHand, 813, 407, {25, 28, 22, 38}, {23, 28, 22, 38}, {23, 28}},
        {"LowHand_Androi", K::Android, P::LowHand, 650, 325, {25, 28, 5, 20}, {23, 28, 5, 20}, {23, 28}},
        {"UpLeg_Android", K::Android, P::UpLeg, 1300, 650, {39, 40, 26, 44}, {35, 40, 26, 44}, {35, 40}},
        {"LowLeg_Android", K::Android, P::LowLeg, 975, 488, {39, 40, 5, 24}, {35, 40, 5, 24}, {35, 40}},
        {"Head_BamBo", K::Bambo, P::Head, 390, 195, {25, 30, 41, 46}, {22, 30, 51, 56}, {}},
        {"Body1_Bambo", K::Bambo, P::Body1, 1235, 618, {26, 29, 30, 36}, {23, 29, 31, 39}, {}},
        {"Body2_Bambo", K::Bambo, P::Body2, 1482, 741, {24, 29, 15, 23}, {22, 29, 18, 26}, {}},
        {"Body3_Bambo", K::Bambo, P::Body3, 988, 484, {23, 29, 0, 9}, {22, 29, 4, 9}, {}},
        {"UpHand_Bambo", K::Bambo, P::UpHand, 309, 155, {38, 40, 22, 31}, {37, 40, 29, 38}, {}},
        {"LowHand_Bambo", K::Bambo, P::LowHand, 247, 124, {38, 40, 5, 20}, {37, 40, 12, 20}, {}},
        {"UpLeg_Bambo", K::Bambo, P::UpLeg, 618, 309, {52, 55, 26, 40}, {52, 55, 34, 43}, {}},
        {"LowLeg_Bambo", K::Bambo, P::LowLeg, 556, 278, {51, 55, 5, 20}, {50, 55, 11, 24}, {}},
    };
    return rows;
}

// The stripe that the Bambo head paints in addition to its own cells, 4 columns by 7 rows. It is
// the same rectangle as Body1_Bambo's wound cells.
const Rect kBamboStripe{26, 29, 30, 36};
// The Ragdoll head's wound leaves these alone; the Ragdoll upper arm's stops before (24, 38).
const std::vector<Texel> kRagdollHeadSkipped = {{11, 41}, {12, 41}, {13, 41}, {13, 42}, {13, 43}, {13, 53}, {13, 54}};
// The last corner of the upper arm's wound cells, 22 to 24 by 22 to 38.
const Texel kRagdollUpHandLast{24, 38};

// Health before the hit is well above every threshold; the damage brings it to `after`.
WoundBand hitTo(const PainterSpec& spec, float after, Canvas& c, RecordingActions& actions) {
    // The largest upper threshold is 3250, so 5000 starts unhurt for each painter. The damage is a
    // whole number, so `after` has to be one too: 989 gives a damage of 4011.
    float healthy = 5000;
    int damage = static_cast<int>(healthy - after);
    WoundBand band = runPainter(spec, damage, healthy, c.canvas, actions);
    EXPECT_FLOAT_EQ(healthy, after);
    return band;
}

}  // namespace

// Equal sizes together with a lookup for each designed row catch both a missing painter and an
// extra one. The rectangles are not compared here; the seeded hits below check them by what is
// painted.
TEST(WoundPainters, TableMatchesTheDesignedThresholdsAndCells) {
    const auto& table = painterTable();
    ASSERT_EQ(table.size(), expectedPainters().size());
    for (const Expected& e : expectedPainters()) {
        const PainterSpec& s = painterSpec(e.kind, e.piece);
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(s.name, e.name);
        EXPECT_EQ(s.upper, e.upper);
        EXPECT_EQ(s.lower, e.lower);
        EXPECT_EQ(s.lowerBand.clearColumns, e.clear);
        EXPECT_EQ(s.stripe.has_value(), std::string(e.name) == "Head_BamBo");
    }
}

// The bands at their bounds for one piece of each scheme: the calls each band makes, what it
// paints, and one upload on every call.
TEST(WoundPainters, HealthBandsAtTheirBounds) {
    struct Case {
        WoundKind kind;
        PieceGroup piece;
        float after;
        WoundBand band;
        const char* calls;
    };
    using K = WoundKind;
    using P = PieceGroup;
    using B = WoundBand;
    // The calls are compared as one string, so their order counts as well: a broken lower leg
    // paints its foot before it starts the bleed-out and breaks. The last row lies between 484 and
    // half of 988, so a lower threshold of 494 would put it in the wrong band.
    const Case cases[] = {
        {K::Ragdoll, P::Body1, 989, B::Above, ""},
        {K::Ragdoll, P::Body1, 988, B::Wound, "TakeHeal,Bleed"},
        {K::Ragdoll, P::Body1, 987, B::Wound, "TakeHeal,Bleed"},
        {K::Ragdoll, P::Body1, 494, B::Lower, "Dead"},
        {K::Ragdoll, P::Body1, 493, B::Lower, "Dead"},
        {K::Android, P::LowLeg, 976, B::Above, ""},
        {K::Android, P::LowLeg, 975, B::Wound, "Foot(speckled)"},
        {K::Android, P::LowLeg, 974, B::Wound, "Foot(speckled)"},
        {K::Android, P::LowLeg, 488, B::Lower, "Foot(torn),TakeHeal,Break"},
        {K::Android, P::LowLeg, 487, B::Lower, "Foot(torn),TakeHeal,Break"},
        {K::Bambo, P::Head, 391, B::Above, ""},
        {K::Bambo, P::Head, 390, B::Wound, "Bambo,TakeHeal"},
        {K::Bambo, P::Head, 389, B::Wound, "Bambo,TakeHeal"},
        {K::Bambo, P::Head, 195, B::Lower, "Dead"},
        {K::Bambo, P::Head, 194, B::Lower, "Dead"},
        {K::Ragdoll, P::UpLeg, 371, B::Wound, "Bleed"},
        {K::Ragdoll, P::LowLeg, 93, B::Lower, "Foot(torn),TakeHeal,Break"},
        {K::Bambo, P::LowHand, 247, B::Wound, "Bambo"},
        {K::Bambo, P::Body3, 489, B::Wound, "Bambo,TakeHeal"},  // 484 < 489 <= 988
    };
    engine::Random::seed(3);
    for (const Case& c : cases) {
        const PainterSpec& spec = painterSpec(c.kind, c.piece);
        SCOPED_TRACE(std::string(spec.name) + " at " + std::to_string(c.after));
        Canvas canvas;
        RecordingActions actions;
        uint64_t version = canvas.texture->version();
        EXPECT_EQ(hitTo(spec, c.after, canvas, actions), c.band);
        EXPECT_EQ(actions.joined(), c.calls);
        // Holds above the upper threshold too, where painters without a stripe change no texel.
        EXPECT_EQ(canvas.texture->version(), version + 1) << "one upload, painted or not";

        auto changed = canvas.changed();
        size_t stripe = 0;
        // Counted for each painter, not only the one with a stripe. A Body1_Bambo case in the
        // wound band could not be added as it stands: its 28 cells would all be taken for the
        // stripe, and the last check would fail.
        for (auto [x, y] : changed) stripe += kBamboStripe.contains(x, y);
        if (spec.stripe) { EXPECT_EQ(stripe, 28u) << "the stripe is painted on every call"; }
        // Above the threshold the stripe is the only paint allowed, so the expected number is 28
        // for the Bambo head and 0 for the others.
        if (c.band == B::Above) EXPECT_EQ(changed.size(), stripe);
        else EXPECT_GT(changed.size(), stripe);
    }
}

// Every painter in both bands, seeded: what changed compared with the designed rectangles.
TEST(WoundPainters, SeededHitsPaintOnlyTheirCells) {
    engine::Random::seed(11);
    for (const Expected& e : expectedPainters()) {
        const PainterSpec& spec = painterSpec(e.kind, e.piece);
        // Bambo painters fill their cells with one colour, so their result is known exactly; the
        // others are random and are checked against limits.
        bool solid = e.kind == WoundKind::Bambo;
        for (bool lowerBand : {false, true}) {
            SCOPED_TRACE(std::string(e.name) + (lowerBand ? " lower band" : " wound band"));
            Canvas canvas;
            RecordingActions actions;
            // Uses the thresholds themselves, which belong to the band below them.
            hitTo(spec, lowerBand ? e.lower : e.upper, canvas, actions);
            const Rect& r = lowerBand ? e.lower_ : e.wound;
            auto changed = canvas.changed();
            // Takes the stripe away before counting. The Bambo head's own cells start at y 41,
            // above the stripe's last row, 36, so none of them is lost.
            if (spec.stripe)
                std::erase_if(changed, [](const Texel& t) { return kBamboStripe.contains(t.first, t.second); });

            if (solid) {
                // Every cell, wound colour 3, nothing else.
                EXPECT_EQ(changed.size(), static_cast<size_t>(r.cells()));
                for (auto [x, y] : changed) {
                    EXPECT_TRUE(r.contains(x, y)) << x << "," << y;
                    EXPECT_EQ(canvas.texture->getPixel(x, y), engine::Color32(kRed3));
                }
            } else if (lowerBand) {
                // Torn: every cell written, unshifted; clear on the clear columns, elsewhere a wound
                // colour or clear.
                EXPECT_EQ(changed.size(), static_cast<size_t>(r.cells()));
                int coloured = 0;
                for (auto [x, y] : changed) {
                    ASSERT_TRUE(r.contains(x, y)) << x << "," << y;
                    engine::Color32 c = canvas.texture->getPixel(x, y);
                    bool clearColumn = std::find(e.clear.begin(), e.clear.end(), x) != e.clear.end();
                    if (clearColumn) EXPECT_TRUE(isClear(c)) << x << "," << y;
                    else EXPECT_TRUE(isClear(c) || isWoundColour(c)) << x << "," << y;
                    coloured += isWoundColour(c);
                }
                // Keeps the test from passing on a piece that was only cleared, since a clear
                // texel is accepted in any column.
                EXPECT_GT(coloured, 0);
            } else {
                // Speckled: only wound colours, each cell at its column or one to the left.
                for (auto [x, y] : changed) {
                    // The rectangle is widened by one column on the left for the shift, and on no
                    // other side.
                    EXPECT_TRUE((Rect{r.x0 - 1, r.x1, r.y0, r.y1}.contains(x, y))) << x << "," << y;
                    EXPECT_TRUE(isWoundColour(canvas.texture->getPixel(x, y))) << x << "," << y;
                }
                for (int x = r.x0; x <= r.x1; ++x)
                    for (int y = r.y0; y <= r.y1; ++y) {
                        Texel t{x, y};
                        // Each cell left alone is at the right end of its row or has only such
                        // cells to its right. No neighbour can shift onto it, so it can be
                        // required to stay untouched.
                        bool special = (t == kRagdollUpHandLast && e.piece == PieceGroup::UpHand) ||
                                       (e.piece == PieceGroup::Head &&
                                        std::find(kRagdollHeadSkipped.begin(), kRagdollHeadSkipped.end(), t) !=
                                            kRagdollHeadSkipped.end());
                        if (special && e.kind == WoundKind::Ragdoll) {
                            EXPECT_FALSE(changed.count(t)) << "left alone: " << x << "," << y;
                            continue;
                        }
                        // A cell's speckle lands on the cell or just left of it, so (34, 30) of
                        // the upper leg may show at (33, 30). One of the two must have changed, or
                        // the painter missed the cell.
                        EXPECT_TRUE(changed.count(t) || changed.count({x - 1, y})) << "cell " << x << "," << y;
                    }
            }
        }
    }
}

TEST(WoundPainters, SpeckleShiftReachesTheColumnLeftOfTheCells) {
    // Over a few seeded hits some speckles of the upper leg land one column left of its cells.
    engine::Random::seed(5);
    const PainterSpec& spec = painterSpec(WoundKind::Ragdoll, PieceGroup::UpLeg);  // cells from x 34
    Canvas canvas;
    RecordingActions actions;
    // hitTo starts again from full health each time, so all three hits are in the wound band, and
    // their paint adds up on the one canvas.
    for (int k = 0; k < 3; ++k) hitTo(spec, spec.upper, canvas, actions);
    bool left = false;
    for (auto [x, y] : canvas.changed()) left |= x == 33;
    EXPECT_TRUE(left);
}

TEST(WoundPainters, EveryWriteIsClampedToTheTexture) {
    struct Case {
        int x, y, atX, atY;
    };
    // On an 8 x 8 texture the valid range is 0 to 7: x 70 becomes 7, y 99 becomes 7, and negative
    // values become 0. Each axis is clamped by itself, so the other coordinate stays as given.
    const Case cases[] = {{-1, 2, 0, 2}, {70, 3, 7, 3}, {5, -4, 5, 0}, {5, 99, 5, 7}, {-9, -9, 0, 0}};
    for (const Case& c : cases) {
        auto t = engine::Texture2D::create(8, 8, kSentinel);
        writeTexel(*t, c.x, c.y, kRed1);
        EXPECT_EQ(t->getPixel(c.atX, c.atY), engine::Color32(kRed1)) << c.x << "," << c.y;
        // The count shows that the write landed once, at the clamped place and nowhere else.
        int changed = 0;
        for (auto p : t->pixels()) changed += p != kSentinel;
        EXPECT_EQ(changed, 1);
    }

    // A painter whose cells lie beyond a small texture paints its edge texels and nothing breaks.
    engine::Random::seed(2);
    auto small = engine::Texture2D::create(8, 8, kSentinel);
    engine::Color colo;
    WoundCanvas canvas{small.get(), {kRed1, kRed2, kRed3}, &colo};
    RecordingActions actions;
    for (const PainterSpec& spec : painterTable()) {
        // A damage of 0 with the health already on a threshold selects the wound band and then the
        // lower one. h is set again for the second call because runPainter takes it by reference.
        float h = spec.upper;
        runPainter(spec, 0, h, canvas, actions);
        h = spec.lower;
        runPainter(spec, 0, h, canvas, actions);
    }
    EXPECT_EQ(small->width(), 8);
    // Cells beyond both edges pile up in the last corner, as the upper leg's do with x from 34 and
    // y from 26, so this texel must have been painted.
    EXPECT_NE(small->getPixel(7, 7), kSentinel);
}

TEST(WoundPainters, WithoutATextureTheHitStillCounts) {
    RecordingActions actions;
    engine::Color colo = engine::Color::white();
    WoundCanvas none{nullptr, {kRed1, kRed2, kRed3}, &colo};
    const PainterSpec& spec = painterSpec(WoundKind::Ragdoll, PieceGroup::LowLeg);
    // 200 - 120 leaves 80, below the lower leg's lower threshold of 93, so the full set of lower
    // band calls is expected even though there is nothing to paint on.
    float healthy = 200;
    EXPECT_EQ(runPainter(spec, 120, healthy, none, actions), WoundBand::Lower);
    EXPECT_EQ(healthy, 80);
    EXPECT_EQ(actions.joined(), "Foot(torn),TakeHeal,Break");
    // colo keeps the last colour drawn, so white shows that the painter stopped before drawing,
    // not merely before writing.
    EXPECT_EQ(colo, engine::Color::white()) << "nothing was drawn";
}

TEST(WoundPainters, LastColourDrawnIsKept) {
    engine::Random::seed(9);
    Canvas canvas;
    // White is set first so that a wound colour found afterwards can only come from this hit.
    canvas.colo = engine::Color::white();
    RecordingActions actions;
    // The Ragdoll upper arm draws a colour for its last cell without writing it.
    hitTo(painterSpec(WoundKind::Ragdoll, PieceGroup::UpHand), 300, canvas, actions);
    // Health 300 is in the wound band, above 155 and up to 309, for the Ragdoll and the Bambo
    // upper arm alike. The two hits therefore differ only in how their cells are painted.
    EXPECT_TRUE(isWoundColour(engine::Color32(canvas.colo)));
    // Bambo cells are solid: they draw nothing.
    canvas.colo = engine::Color::white();
    hitTo(painterSpec(WoundKind::Bambo, PieceGroup::UpHand), 300, canvas, actions);
    EXPECT_EQ(canvas.colo, engine::Color::white());
}
