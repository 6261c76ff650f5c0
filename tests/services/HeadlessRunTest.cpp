// The built game, run headless: what a launch plans and what playing records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "common/RunGame.h"
#include "support/TempFolder.h"
#include "engine/core/World.h"
#include "state/GameSettings.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/LocalTime.h"
#include "common/TutorialDone.h"

namespace {
using testutil::startingWith;

// A line that is not valid JSON makes parse throw, which fails the test that called it, so a
// broken record cannot slip through.
std::vector<nlohmann::json> records(const std::string& text) {
    std::vector<nlohmann::json> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(nlohmann::json::parse(l));
    return v;
}
}  // namespace

// Both runs share one data folder, so the second finds the plan of the first. It must print no
// plan line and leave the file the same byte for byte.
TEST(HeadlessServices, AFirstLaunchPlansTheComingDaysAndASecondOneThatDayKeepsThem) {
    TempFolder dir;
    // Taken before the first run, so that a change of date at any point up to the end of the
    // second one is noticed.
    const auto before = game::localTime::now();
    auto first = testutil::runGame(dir.str(), "wait 0.1\n");
    ASSERT_EQ(first.status, 0) << first.err;
    auto plans = startingWith(first.lines(), "plan ");
    ASSERT_EQ(plans.size(), 1u);
    const std::string file = TempFolder::read(dir / game::LocalNotifications::kFileName);
    auto doc = nlohmann::json::parse(file);
    // The count in the printed line has to match the number of entries in the file.
    EXPECT_EQ(plans[0], "plan 1 " + std::to_string(doc["notifications"].size()));
    EXPECT_GE(doc["notifications"].size(), 34u);  // six later days of two, fifteen repeats of two

    auto second = testutil::runGame(dir.str(), "wait 0.1\n");
    ASSERT_EQ(second.status, 0) << second.err;
    // On a new date a fresh plan would be no error, so the comparison is skipped, but only after
    // both runs are known to have ended well.
    if (!game::localTime::sameLocalDate(before, game::localTime::now())) GTEST_SKIP() << "midnight passed";
    EXPECT_TRUE(startingWith(second.lines(), "plan ").empty());
    EXPECT_EQ(TempFolder::read(dir / game::LocalNotifications::kFileName), file);
}

TEST(HeadlessServices, EveryUnlockedItemPressIsOneAnalyticsEventInOrder) {
    TempFolder dir;
    testutil::markTutorialDone(dir.str());
    // Nine steps give four events: the ragdoll, the sword twice and the mace. The tap, the
    // category button, the locked item and the closing of the popup add none. The final wait
    // leaves time for the analytics check to answer.
    auto run = testutil::runGame(dir.str(),
                                 "click Ragdoll_Xam\n"
                                 "tap -4 2\n"
                                 "click Item_Stabbing\n"
                                 "click Stab_Sword\n"
                                 "click Stab_Sword\n"     // a second press deselects, and counts too
                                 "click Stab_LightRed\n"  // locked: only the reward offer opens
                                 "click Btn_OffPopup\n"
                                 "click Stab_Mace\n"
                                 "wait 0.5\n",
                                 "--scene Battle");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    int collection = 0, property = 0;
    for (auto& r : records(TempFolder::read(dir / game::AnalyticsSdk::kFileName))) {
        if (r["kind"] == "event") {
            names.push_back(r["name"]);
            EXPECT_TRUE(r["params"].empty());
        }
        // Counted apart from the event names, because the check answers from the background and
        // its two lines may fall anywhere between the events.
        collection += r["kind"] == "collection";
        property += r["kind"] == "user_property";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"select_ragdoll_xam", "select_stab_sword", "select_stab_sword",
                                               "select_stab_mace"}));
    EXPECT_EQ(collection, 1);
    EXPECT_EQ(property, 1);
}
