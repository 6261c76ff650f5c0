// The built game, run headless with a play script: its event lines on standard output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "common/RunGame.h"

using testutil::startingWith;

namespace {

// The run's event lines, checked for a clean exit first. The script starts on the battle screen.
std::vector<std::string> runGame(const TempDataDir& dir, const std::string& script) {
    // The status check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void. After a bad exit the lines are still returned and the caller's own checks run as well.
    testutil::GameRun run = testutil::runGame(dir.path.string(), testutil::kToBattle + script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.lines();
}

// Stores the setting through a short-lived world opened on the same folder the run will use. Call
// it before runGame with the same dir; the world is closed by the time the game starts.
void finishTutorial(const TempDataDir& dir) {
    engine::World w(screensConfig(dir.path.string()));
    game::GameSettings::SetTutorialDone(1);
}

TEST(ScriptedRun, ANewPlayerFollowsTheTutorialToTheBattle) {
    TempDataDir dir;
    auto lines = runGame(dir,
                         "wait 0.1\n"
                         "click Ragdoll_Xam\n"
                         "tap -4 2\n"
                         "wait 0.2\n"
                         "tap 4 2\n"
                         "wait 0.2\n"
                         "click Item_Stabbing\n"
                         "wait 0.1\n"
                         "click Stab_Sword\n"
                         "tap -5 2\n"
                         "wait 0.2\n"
                         "click Item_Ranger\n"
                         "wait 0.1\n"
                         "click Rang_Pistol\n"
                         "tap 5 2\n"
                         "wait 0.2\n"
                         "click Btn_Battle\n"
                         "wait 0.1\n");
    // The whole list is compared, in order, so an extra or a missing placement fails as well as a
    // wrong one.
    EXPECT_EQ(startingWith(lines, "place "), (std::vector<std::string>{
                                                 "place Left isRagdoll_Xam -4.0 2.0",
                                                 "place Right isRagdoll_Xam 4.0 2.0",
                                                 "place Left isSword -5.0 2.0",
                                                 "place Right isPistol 5.0 2.0",
                                             }));
    // The prefix also matches longer lines that begin with this word, so this demands that there
    // is exactly one such line and that it is the bare word.
    EXPECT_EQ(startingWith(lines, "battle"), std::vector<std::string>{"battle"});
}

TEST(ScriptedRun, TapsOfAtMostFourTenthsOfASecondPlace) {
    TempDataDir dir;
    finishTutorial(dir);
    auto lines = runGame(dir,
                         "wait 0.1\n"
                         "click Item_Stabbing\n"
                         "wait 0.1\n"
                         "click Stab_Axe\n"
                         "press -4 2\n"
                         "wait 0.4\n"
                         "release -4 2\n"
                         "wait 0.1\n"
                         "press -5 2\n"
                         "wait 0.41\n"
                         "release -5 2\n"
                         "wait 0.1\n"
                         "press -6 2\n"  // a quick drag places at its press point
                         "wait 0.2\n"
                         "release -2 6\n"
                         "wait 0.1\n");
    // Three presses give two lines. The one held 0.41 s at x -5 is dropped, the one held 0.4 s at
    // x -4 still counts, and the drag from -6 to -2 is reported at -6.
    EXPECT_EQ(startingWith(lines, "place "),
              (std::vector<std::string>{"place Left isAxe -4.0 2.0", "place Left isAxe -6.0 2.0"}));
}

// Ten fighters fill the Left side, three more are turned away, and then one machine goes down on
// each side. The script runs in a single game, so each later step depends on the counts left by
// the earlier ones.
TEST(ScriptedRun, AFullSideRefusesFightersWithItsPopupButNeverAMachine) {
    TempDataDir dir;
    finishTutorial(dir);
    std::string script = "wait 0.1\nclick Android_Xam\n";
    // Taps x -1 down to -10, one fighter each, which brings the Left side exactly to its limit.
    for (int i = 0; i < 10; ++i) script += "tap " + std::to_string(-1 - i) + " 2\nwait 0.1\n";
    script +=
        "tap -4 3\n"  // refused, the popup opens
        "wait 0.3\n"
        "tap -5 3\n"  // refused again while it is up: it is not opened again
        "wait 1.0\n"
        "tap -6 3\n"  // it hid itself 1 s after it opened; this opens it anew
        "wait 0.2\n"
        "click Item_Bom\n"
        "wait 0.1\n"
        "click MC_Ballisa\n"
        "tap -7 3\n"  // a machine is never refused
        "wait 0.2\n"
        "tap 7 3\n"
        "wait 0.2\n";
    auto lines = runGame(dir, script);
    EXPECT_EQ(startingWith(lines, "place Left isAndroid_Xam").size(), 10u);
    // Each of the three extra taps reports its refusal, including the second one, which comes
    // while the popup is still up.
    EXPECT_EQ(startingWith(lines, "refused "), std::vector<std::string>(3, "refused Left isAndroid_Xam"));
    // Three refusals but two openings. The second tap comes about 0.3 s after the first, inside
    // the popup's 1 s; the third comes about 1.3 s after it, when the popup has already hidden.
    EXPECT_EQ(startingWith(lines, "panel panelLimitHumanGreen").size(), 2u);
    // Building the list in a lambda keeps the ten generated lines and the two machine lines in one
    // expected value. The first entry reads "place Left isAndroid_Xam -1.0 2.0". None of the
    // refused taps may appear between them.
    EXPECT_EQ(startingWith(lines, "place "), [] {
        auto v = std::vector<std::string>();
        for (int i = 0; i < 10; ++i) v.push_back("place Left isAndroid_Xam " + std::to_string(-1 - i) + ".0 2.0");
        v.push_back("place Left isBallista -7.0 3.0");
        v.push_back("place Right isBallista 7.0 3.0");
        return v;
    }());
    auto counts = startingWith(lines, "count ");
    ASSERT_FALSE(counts.empty());
    // Ten fighters and one machine stand on the Left and one machine on the Right. Machines raise
    // the count even though the limit does not stop them.
    EXPECT_EQ(counts.back(), "count 11 1");
}

TEST(ScriptedRun, AResetOrExitDuringABattleEmptiesBothSidesAndBringsTheBattleButtonBack) {
    // Each button gets a folder and a run of its own, so the second pass cannot profit from what
    // the first one left behind; the trace names the button in a failure.
    for (const char* button : {"Btn_Reset", "Btn_Exit"}) {
        SCOPED_TRACE(button);
        TempDataDir dir;
        finishTutorial(dir);
        auto lines = runGame(dir, std::string("wait 0.1\n"
                                              "click Android_Xam\n"
                                              "tap -3 2\n"
                                              "wait 0.2\n"
                                              "tap 3 2\n"
                                              "wait 0.2\n"
                                              "click Btn_Battle\n"
                                              "wait 0.5\n"
                                              "click ") +
                                      button +
                                      "\n"
                                      "wait 0.5\n"
                                      "click Btn_Battle\n"  // shown again (refused: both sides are empty)
                                      "click Android_Xam\n"
                                      "tap -4 2\n"
                                      "wait 0.2\n");
        auto counts = startingWith(lines, "count ");
        // Guards the indexing below. Two fighters, the emptying and the fighter placed afterwards
        // account for at least four count lines.
        ASSERT_GE(counts.size(), 4u);
        // The last count belongs to the fighter placed after the reset, so the one before it must
        // be the emptied field. Ending on 1 0 also shows that no fighter of the old battle is
        // still counted.
        EXPECT_EQ(counts[counts.size() - 2], "count 0 0");
        EXPECT_EQ(counts.back(), "count 1 0");
        // Battle is clicked twice but only the first click starts one, since both sides are empty
        // at the second.
        EXPECT_EQ(startingWith(lines, "battle"), std::vector<std::string>{"battle"});
        // Emptying the sides in mid-battle must not be taken for one side having beaten the other.
        EXPECT_TRUE(startingWith(lines, "win").empty());
        EXPECT_EQ(startingWith(lines, "place ").back(), "place Left isAndroid_Xam -4.0 2.0");
    }
}

}  // namespace
