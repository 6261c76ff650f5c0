/*
 * Runs the whole game headless on a script and checks its exit status, printed event lines and
 * error text. Each test has its own data folder, and each script starts with kToBattle to reach
 * the battle scene before it waits, clicks named buttons or taps the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "StateFixture.h"
#include "common/RunGame.h"
#include "common/TutorialDone.h"

using testutil::runGame;

TEST(HeadlessRun, OpensOnTheBattleSceneAndReportsSelections) {
    TempFolder folder;
    auto run = runGame(folder.str(), std::string(testutil::kToBattle) +
                                         "wait 0.1\n"
                                         "click Ragdoll_Xam\n"
                                         "wait 0.1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.printed("scene Battle")) << run.out;
    EXPECT_TRUE(run.printed("select isRagdoll_Xam")) << run.out;
    // During the tutorial the Ragdoll button switches itself off once pressed: a second click finds
    // no button to press.
    run = runGame(folder.str(), std::string(testutil::kToBattle) +
                                    "wait 0.1\nclick Ragdoll_Xam\nwait 0.1\nclick Ragdoll_Xam\nwait 0.1\n");
    // The failed click ends in status 2 and an error naming the button. No deselect may be
    // printed, since the second click pressed nothing.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no button named 'Ragdoll_Xam'"), std::string::npos) << run.err;
    EXPECT_FALSE(run.printed("deselect")) << run.out;
}

TEST(HeadlessRun, PlacingBothSidesThenBattleIsReported) {
    TempFolder folder;
    // Without the mark the tutorial would start and keep the battle button off.
    testutil::markTutorialDone(folder.str());
    auto run = runGame(folder.str(), std::string(testutil::kToBattle) +
                                         "wait 0.1\n"
                                         "click Btn_Battle\n"  // refused: both sides are empty
                                         "click Android_Xam\n"
                                         "tap -3 1\n"
                                         "wait 0.2\n"
                                         "tap 3 1\n"
                                         "wait 0.2\n"
                                         "click Btn_Battle\n"
                                         "wait 0.1\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string& out = run.out;
    // The newline closes each pattern, so "count 1 1" cannot match a line such as "count 1 12".
    size_t left = out.find("count 1 0\n"), right = out.find("count 1 1\n"), battle = out.find("battle\n");
    ASSERT_NE(left, std::string::npos) << out;
    ASSERT_NE(right, std::string::npos) << out;
    ASSERT_NE(battle, std::string::npos) << out;
    EXPECT_LT(left, right);
    EXPECT_LT(right, battle);
    EXPECT_NE(out.find("deselect\n", right), std::string::npos) << out;  // the battle clears the selection
    // A single battle line proves that the first click, made with both sides empty, started
    // nothing.
    EXPECT_EQ(run.linesStartingWith("battle"), std::vector<std::string>{"battle"});
}
