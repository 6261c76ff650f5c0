/*
 * Checks the two kinds of paint that are not tied to a piece's health bands: the feet and the
 * fixed death pictures. Each is painted on a test canvas, and the changed texels are compared with
 * a designed rectangle, their number and their colours. The feet draw random numbers, so they are
 * seeded and painted several times; the death pictures must use no randomness, so a single
 * painting is enough. Rectangles are given as first and last x, then first and last y, with both
 * ends included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WoundCanvasFixture.h"
#include "engine/core/Random.h"
#include "fighters/wounds/DeathPatterns.h"
#include "fighters/wounds/FootTable.h"

using namespace game::wounds;
using namespace woundtest;

// The three feet against their designed cells: speckled (possibly one column left) when wounded,
// every cell torn when broken, clear on the clear columns.
TEST(FootPainters, PaintTheirDesignedCells) {
    struct Case {
        WoundKind kind;
        const char* name;
        Rect speckled, torn;
        std::vector<int> clear;
    };
    const Case cases[] = {
        {WoundKind::Ragdoll, "LowLeg_Ragdoll", {34, 40, 0, 5}, {31, 40, 0, 5}, {}},
        {WoundKind::Android, "Leg_Android", {35, 49, 0, 3}, {35, 49, 0, 3}, {35, 49}},
        {WoundKind::Bambo, "Leg_Bambo", {48, 60, 0, 3}, {48, 60, 0, 3}, {48, 60}},
    };
    // A fixed seed makes the speckles the same on each run, so the checks that rely on chance
    // cannot fail now and then.
    engine::Random::seed(21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FootSpec& spec = footSpec(c.kind);
        EXPECT_STREQ(spec.name, c.name);

        // Wounded, a few times over: only wound colours, and the shift reaches one column left.
        Canvas wounded;
        uint64_t version = wounded.texture->version();
        // The canvas is not reset between the calls, so their paint adds up and a speckle shifted
        // left has four chances to appear.
        for (int k = 0; k < 4; ++k) runFootPainter(spec, false, wounded.canvas);
        EXPECT_EQ(wounded.texture->version(), version + 4) << "one upload a call";
        bool shiftedLeft = false;
        for (auto [x, y] : wounded.changed()) {
            EXPECT_TRUE((Rect{c.speckled.x0 - 1, c.speckled.x1, c.speckled.y0, c.speckled.y1}.contains(x, y)))
                << x << "," << y;
            EXPECT_TRUE(isWoundColour(wounded.texture->getPixel(x, y)));
            // For the Ragdoll, whose cells begin at x 34, this looks for paint at x 33.
            shiftedLeft |= x == c.speckled.x0 - 1;
        }
        EXPECT_TRUE(shiftedLeft);

        // Broken: every cell written; no column is always clear unless it is a clear column.
        Canvas broken;
        // Indexed directly by x; the largest column in the table is 60, so 64 entries are enough.
        std::vector<int> colouredInColumn(64, 0);
        for (int k = 0; k < 4; ++k) {
            broken.reset();
            runFootPainter(spec, true, broken.canvas);
            auto changed = broken.changed();
            // The reset before each call makes this the count of one call: 10 columns by 6 rows,
            // 60 cells, for the Ragdoll. A cell made clear counts as changed too.
            EXPECT_EQ(static_cast<int>(changed.size()), c.torn.cells());
            for (auto [x, y] : changed) {
                ASSERT_TRUE(c.torn.contains(x, y)) << x << "," << y;
                engine::Color32 px = broken.texture->getPixel(x, y);
                colouredInColumn[x] += isWoundColour(px);
                EXPECT_TRUE(isClear(px) || isWoundColour(px));
            }
        }
        for (int x = c.torn.x0; x <= c.torn.x1; ++x) {
            bool clearColumn = std::find(c.clear.begin(), c.clear.end(), x) != c.clear.end();
            // Judged over the four calls together, since a cell outside the clear columns may also
            // come out clear in a single call.
            if (clearColumn) EXPECT_EQ(colouredInColumn[x], 0) << "column " << x;
            else EXPECT_GT(colouredInColumn[x], 0) << "column " << x;
        }
    }
}

TEST(DeathPatterns, FixedPicturesInTheirAreas) {
    struct Case {
        DeathPatternId id;
        const char* name;
        Rect area;
        int written;
        bool clears;
    };
    // An area is larger than its picture: Body1_Dead writes 99 of 9 x 12 = 108 cells. The Dead1
    // pictures start two columns further right and write wound colours only.
    const Case cases[] = {
        {DeathPatternId::Body1_Dead, "Body1_Dead", {4, 12, 28, 39}, 99, true},
        {DeathPatternId::Body2_Dead, "Body2_Dead", {4, 12, 15, 26}, 100, true},
        {DeathPatternId::Body3_Dead, "Body3_Dead", {4, 12, 2, 13}, 100, true},
        {DeathPatternId::Body1_Dead1, "Body1_Dead1", {6, 12, 28, 39}, 69, false},
        {DeathPatternId::Body2_Dead1, "Body2_Dead1", {6, 12, 15, 26}, 68, false},
        {DeathPatternId::Body3_Dead1, "Body3_Dead1", {6, 12, 2, 13}, 68, false},
    };
    std::vector<std::vector<engine::Color32>> pictures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(deathPattern(c.id).name, c.name);
        Canvas canvas;
        engine::Random::seed(1);
        // Notes the first number that follows the seed. After seeding again and painting, the same
        // number must come next; a draw made while painting would have moved the sequence on.
        int before = engine::Random::range(0, 1000000);
        engine::Random::seed(1);
        paintDeathPattern(deathPattern(c.id), canvas.canvas);
        EXPECT_EQ(engine::Random::range(0, 1000000), before) << "no random draw";
        auto changed = canvas.changed();
        EXPECT_EQ(static_cast<int>(changed.size()), c.written);
        bool anyClear = false;
        for (auto [x, y] : changed) {
            EXPECT_TRUE(c.area.contains(x, y)) << x << "," << y;
            engine::Color32 px = canvas.texture->getPixel(x, y);
            EXPECT_TRUE(isClear(px) || isWoundColour(px));
            anyClear |= isClear(px);
        }
        // Checked both ways: a picture that should clear texels must do so, and the others must
        // not.
        EXPECT_EQ(anyClear, c.clears);
        // The picture relative to its area, to compare the pieces' pictures with each other.
        std::vector<engine::Color32> pic;
        // Each area is 12 rows high, and starting at its own y0 makes pictures from different
        // heights comparable. Texels that were not written are included, so the shapes are
        // compared as well as the colours.
        for (int y = 0; y < 12; ++y)
            for (int x = c.area.x0; x <= c.area.x1; ++x) pic.push_back(canvas.texture->getPixel(x, c.area.y0 + y));
        pictures.push_back(pic);
    }
    // The indices follow the order of the cases above, so moving a row there changes what is
    // compared here.
    EXPECT_EQ(pictures[5], pictures[4]) << "Body3_Dead1 is Body2_Dead1 thirteen rows down";
    EXPECT_NE(pictures[1], pictures[0]);
}
