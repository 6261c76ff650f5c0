/*
 * Plays whole fights between fighters given no items and judges them by the logged event lines and
 * the side counters. Each battle gets a fresh BattleRun, which setUp fills and starts before
 * runUntilWin steps its frames. One test checks how fights end, the other that repeating a seed
 * repeats the log.
 */
#include <gtest/gtest.h>

#include "BattleRun.h"

namespace {

using game::ItemKind;

constexpr ItemKind kFighters[3] = {ItemKind::Ragdoll_Xam, ItemKind::Android_Xam, ItemKind::Bambo_Xam};

struct Battle {
    int perSide;
    uint64_t seed;
};

// Mixed kinds on both sides, spread over each half, then the Battle button.
void setUp(BattleRun& run, int perSide) {
    for (int k = 0; k < perSide; ++k) {
        float x = 4 + 1.2f * static_cast<float>(k);
        run.place(kFighters[k % 3], true, -x);
        // The right side's kinds are shifted by one, so k = 0 at x = 4 pits Ragdoll_Xam against
        // Android_Xam.
        run.place(kFighters[(k + 1) % 3], false, x);
    }
    run.battle();
}

}  // namespace

TEST(BareHandedBattle, EndsWithExactlyOneWinPanelAndAnEmptyLosingSide) {
    const Battle battles[] = {{1, 1}, {1, 2}, {1, 3}, {3, 4}, {3, 5}, {10, 6}, {10, 7}};
    for (const Battle& b : battles) {
        BattleRun run(b.seed);
        setUp(run, b.perSide);
        ASSERT_EQ(run.gc()->value_Left, b.perSide);
        ASSERT_EQ(run.gc()->value_Right, b.perSide);
        // The 12 seconds after the win let a second panel or late removals reach the log before
        // the counts below.
        double wonAt = run.runUntilWin(90, 12);
        std::string label =
            std::to_string(b.perSide) + " v " + std::to_string(b.perSide) + " seed " + std::to_string(b.seed);
        ASSERT_GE(wonAt, 0) << label;
        EXPECT_LT(wonAt, 75) << label;
        EXPECT_EQ(run.wins(), 1) << label;
        bool leftWon = run.firstWith("win ") == "win Left";
        EXPECT_EQ(leftWon ? run.gc()->value_Right : run.gc()->value_Left, 0) << label;
        // Every fighter that died was removed and reported.
        EXPECT_EQ(run.countPrefix("destroyed Left"), b.perSide - run.gc()->value_Left) << label;
        EXPECT_EQ(run.countPrefix("destroyed Right"), b.perSide - run.gc()->value_Right) << label;
    }
}

TEST(BareHandedBattle, TheSameSeedPlaysTheSameBattle) {
    for (int perSide : {1, 3}) {
        std::vector<std::string> first, second;
        {
            // The scope destroys this run, which clears the shared event sink, before the second
            // one installs its own.
            BattleRun run(11);
            setUp(run, perSide);
            run.runUntilWin(60, 5);
            first = run.lines;
        }
        {
            BattleRun run(11);
            setUp(run, perSide);
            run.runUntilWin(60, 5);
            second = run.lines;
        }
        EXPECT_EQ(first, second) << perSide;
        // Two logs without a fight would also be equal, so at least one death is required.
        EXPECT_GT(std::count_if(first.begin(), first.end(), [](auto& l) { return l.rfind("death ", 0) == 0; }), 0);
    }
}
