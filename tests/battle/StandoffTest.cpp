// Battles that used to stall: fighters that see each other must close in and finish the fight.
#include <gtest/gtest.h>

#include "BattleRun.h"
#include "common/RunGame.h"
#include "support/TempFolder.h"
#include "common/TutorialDone.h"

namespace {

using game::ItemKind;

// Item stand-ins lying between two fighters used to hold them apart for good: neither could reach
// the other, and the battle never ended.
TEST(Standoff, ItemsLyingBetweenTheFightersDoNotHoldThemApart) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        BattleRun run(seed);
        run.place(ItemKind::Ragdoll_Xam, true, -6);
        run.place(ItemKind::Android_Xam, false, 6);
        for (float x : {-2.5f, -1.5f, -0.5f})
            for (ItemKind k : {ItemKind::Stab_PowerPan, ItemKind::Rang_Flame, ItemKind::Stab_ChainSaw})
                run.place(k, true, x, 0.5f);
        for (float x : {0.5f, 1.5f, 2.5f})
            for (ItemKind k : {ItemKind::Stab_PowerPan, ItemKind::Rang_Flame, ItemKind::Stab_ChainSaw})
                run.place(k, false, x, 0.5f);
        run.battle();
        EXPECT_GE(run.runUntilWin(180, 0), 0) << "seed " << seed;
    }
}

// The mixed battle a player found stalled at count 2 1 (seed 35, after the tutorial).
TEST(Standoff, TheMixedBattleOfSeed35EndsWithAWin) {
    TempFolder dir;
    testutil::markTutorialDone(dir.str());
    const std::string script =
        "click Item_People\n"
        "click Bambo_Xam\n"
        "tap -11.38 1.83\n"
        "click Android_Xam\n"
        "tap 24.63 2.21\n"
        "tap -17.17 3.37\n"
        "tap 19.32 3.51\n"
        "click Bambo_Xam\n"
        "tap -26.27 1.74\n"
        "click Ragdoll_Xam\n"
        "tap 26.88 1.53\n"
        "click Bambo_Xam\n"
        "tap -15.38 3.33\n"
        "click Android_Xam\n"
        "tap 19.88 1.63\n"
        "click Ragdoll_Xam\n"
        "tap -27.49 1.70\n"
        "click Android_Xam\n"
        "tap 7.10 1.68\n"
        "tap -5.08 1.90\n"
        "click Ragdoll_Xam\n"
        "tap 19.85 1.83\n"
        "click Bambo_Xam\n"
        "tap -23.56 3.93\n"
        "click Android_Xam\n"
        "tap 11.07 3.05\n"
        "click Ragdoll_Xam\n"
        "tap -9.62 2.99\n"
        "click Android_Xam\n"
        "tap 15.58 3.39\n"
        "click Ragdoll_Xam\n"
        "tap -19.77 2.87\n"
        "tap 4.84 2.52\n"
        "tap -14.05 3.20\n"
        "click Android_Xam\n"
        "tap 25.75 3.31\n"
        "click Item_Ranger\n"
        "click Rang_Flame\n"
        "tap -17.49 1.93\n"
        "tap 26.96 1.70\n"
        "click Item_Stabbing\n"
        "click Stab_PowerPan\n"
        "tap -7.39 1.82\n"
        "tap 25.31 3.04\n"
        "click Item_Stabbing\n"
        "click Stab_ChainSaw\n"
        "tap -14.65 3.57\n"
        "tap 7.13 3.38\n"
        "wait 0.5\n"
        "click Btn_Battle\n"
        "wait 300\n";
    testutil::GameRun run = testutil::runGame(dir.str(), script, "--seed 35 --scene Battle");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.linesStartingWith("win ").size(), 1u) << run.linesStartingWith("count ").back();
}

// A fighter kicked out of reach stood idle and only crept back: here the Right Android, knocked
// off a mounted Bambo, took ~100 s to come back, and the battle stood still till then.
TEST(Standoff, TheBattleWithTwoHorsesEndsWithinAMinute) {
    TempFolder dir;
    testutil::markTutorialDone(dir.str());
    const std::string script =
        "click Item_People\n"
        "click Android_Xam\n"
        "tap 10 2\n"
        "click Bambo_Xam\n"
        "tap 12 2\n"
        "tap -12 2\n"
        "click Ragdoll_Xam\n"
        "tap -10 2\n"
        "click Item_Pet\n"
        "click Pet_Horse\n"
        "tap 14 2\n"
        "tap -14 2\n"
        "wait 3\n"
        "click Btn_Battle\n"
        "wait 60\n";
    testutil::GameRun run = testutil::runGame(dir.str(), script, "--scene Battle");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.linesStartingWith("win ").size(), 1u) << run.linesStartingWith("count ").back();
}

}  // namespace
