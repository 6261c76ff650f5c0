/*
 * Checks that the packer hands out separate rectangles within its pages, reports refusal as page
 * -1, and gives a released rectangle out again.
 */
#include <gtest/gtest.h>

#include "engine/render/AtlasPacker.h"

using engine::AtlasPacker;

namespace {
bool overlap(const AtlasPacker::Place& a, const AtlasPacker::Place& b) {
    // The comparisons are strict, so places that merely share an edge don't overlap: one at x 0
    // with width 5 and one at x 5 are apart.
    return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

TEST(AtlasPacker, PlacesApartInsideThePagePastTheReservedCorner) {
    AtlasPacker packer(64, 2, 3);
    std::vector<AtlasPacker::Place> placed;
    for (int i = 0; i < 40; ++i) {
        auto p = packer.allocate(5 + i % 7, 4 + i % 5);
        ASSERT_GE(p.page, 0) << i;
        EXPECT_GE(p.w, 5 + i % 7);
        EXPECT_GE(p.h, 4 + i % 5);
        EXPECT_LE(p.x + p.w, 64);
        EXPECT_LE(p.y + p.h, 64);
        EXPECT_FALSE(p.x < 3 && p.y < 3) << "the reserved corner is never handed out";
        for (auto& q : placed) EXPECT_FALSE(overlap(p, q)) << i;
        placed.push_back(p);
    }
}

TEST(AtlasPacker, RefusesWhatIsTooLargeOrHasNoRoomAndReusesReleasedPlaces) {
    AtlasPacker packer(32, 1);
    EXPECT_EQ(packer.allocate(17, 4).page, -1) << "over half a page";
    EXPECT_EQ(packer.allocate(0, 4).page, -1);
    std::vector<AtlasPacker::Place> placed;
    // Four 16 by 16 squares fill the single 32 by 32 page, and the fifth request ends the loop
    // with page -1.
    for (auto p = packer.allocate(16, 16); p.page >= 0; p = packer.allocate(16, 16)) placed.push_back(p);
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_EQ(packer.pageCount(), 1) << "no page beyond the limit";
    packer.release(placed[2]);
    // A slightly smaller request takes over the whole released place, so even 4 by 4 finds no room
    // afterwards.
    auto again = packer.allocate(15, 14);
    EXPECT_EQ(again.page, placed[2].page);
    EXPECT_EQ(again.x, placed[2].x);
    EXPECT_EQ(again.y, placed[2].y);
    EXPECT_EQ(packer.allocate(4, 4).page, -1);
}
