// The built game, run headless: a Left fighter takes the horse placed for it and rides, a Right
// dragon breathes fire, five more Left fighters bring it down, and one side wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/RunGame.h"
#include "engine/core/World.h"
#include "state/GameSettings.h"
#include "support/TempFolder.h"
#include "common/TutorialDone.h"

namespace {

// The first fighter goes at -18 and the horse at -14, near enough to be reached during the 4 s
// wait before the battle. The dragon goes at 16, with the other five fighters between it and the
// horse.
const char* kBattle =
    "click Ragdoll_Xam\n"
    "tap -18 2\n"
    "tap -7 2\n"
    "tap -5 2\n"
    "tap -3 2\n"
    "tap -1 2\n"
    "tap 8 2\n"
    "click Item_Pet\n"
    "click Pet_Horse\n"
    "tap -14 2\n"
    "click Item_Bom\n"
    "click Pet_Dragon\n"
    "tap 16 2\n"
    "wait 4\n"
    "click Btn_Battle\n"
    "wait 100\n";

// Position of the first line equal to the given one, or -1 if it was not printed.
int indexOf(const std::vector<std::string>& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

}  // namespace

class PetPlay : public ::testing::TestWithParam<int> {};

TEST_P(PetPlay, TheRiderTakesItsHorseTheDragonBreathesFireAndDiesAndOneSideWins) {
    TempFolder dir;
    testutil::markTutorialDone(dir.str());
    testutil::GameRun run = testutil::runGame(dir.str(), std::string(testutil::kToBattle) + kBattle,
                                              "--seed " + std::to_string(GetParam()));
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.lines();
    EXPECT_EQ(run.linesStartingWith("take Left isRagdoll_Xam isHorse").size(), 1u);
    EXPECT_TRUE(run.printed("fire Right isDragon"));
    int battle = indexOf(lines, "battle");
    int death = indexOf(lines, "death Right isDragon");
    int gone = indexOf(lines, "destroyed Right isDragon");
    // Asserted first, because the order checks below need a real position. A missing removal line
    // gives -1 and so fails the comparison with death.
    ASSERT_GE(death, 0);
    EXPECT_GT(death, battle);
    EXPECT_GT(gone, death);
    EXPECT_EQ(run.linesStartingWith("win ").size(), 1u);
    EXPECT_EQ(run.linesStartingWith("death Right isDragon").size(), 1u);
}

// The seed changes the random course of the fight, and the expected events must hold for each of
// the three.
INSTANTIATE_TEST_SUITE_P(Seeds, PetPlay, ::testing::Values(1, 2, 3));
