// A tutorial that went wrong before its battle: Exit stays open and starts the tutorial over.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "common/RunGame.h"

using testutil::startingWith;

namespace {

// The tutorial from its first step to the win.
const char* const kWholeTutorial =
    "click Ragdoll_Xam\n"
    "tap -4 2\n"
    "tap 4 2\n"
    "click Item_Stabbing\n"
    "click Stab_Sword\n"
    "tap -5 2\n"
    "click Item_Ranger\n"
    "click Rang_Pistol\n"
    "tap 5 2\n"
    "wait 1\n"
    "click Btn_Battle\n"
    "wait 60\n";

// Two ragdolls tapped either side of the centre touch and both die before the battle; Battle then
// starts nothing. Exit used to be held by the tutorial too, and only a restart helped.
TEST(TutorialExit, ExitAfterTheTutorialFightersDiedStartsTheTutorialAgain) {
    TempDataDir dir;
    testutil::GameRun run = testutil::runGame(dir.str(),
                                              std::string("click Ragdoll_Xam\n"
                                                          "tap -0.4 2\n"
                                                          "tap 0.4 2\n"
                                                          "wait 20\n"
                                                          "click Item_Stabbing\n"
                                                          "click Stab_Sword\n"
                                                          "tap -5 2\n"
                                                          "click Item_Ranger\n"
                                                          "click Rang_Pistol\n"
                                                          "tap 5 2\n"
                                                          "wait 1\n"
                                                          "click Btn_Battle\n"
                                                          "wait 5\n"
                                                          "click Btn_Exit\n"
                                                          "wait 0.5\n") +
                                                  kWholeTutorial,
                                              "--scene Battle");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.lines();
    // The ragdolls, the sword and the pistol are placed twice: the tutorial ran again from its start.
    EXPECT_EQ(startingWith(lines, "place Left isRagdoll_Xam").size(), 2u);
    EXPECT_EQ(startingWith(lines, "place Right isRagdoll_Xam").size(), 2u);
    EXPECT_EQ(startingWith(lines, "place Left isSword").size(), 2u);
    EXPECT_EQ(startingWith(lines, "place Right isPistol").size(), 2u);
    EXPECT_EQ(startingWith(lines, "battle").size(), 1u);
    EXPECT_EQ(startingWith(lines, "win ").size(), 1u);
}

}  // namespace
