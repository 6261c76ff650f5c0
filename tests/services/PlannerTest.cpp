#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "ServicesFixture.h"
#include "support/BadFiles.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationController.h"
#include "state/RootManager.h"

namespace {
using game::LocalNotifications;
using game::NotificationController;
using game::NotificationData;
using game::PlannedNotification;
using game::localTime::TimePoint;

// N days of the given hours, ids from `ids`; day 0's hours count from the launch.
NotificationData plan(std::vector<int> ids, std::vector<int> day0Hours = {2, 5}, std::vector<int> hours = {12, 19}) {
    NotificationData d;
    for (size_t i = 0; i < ids.size(); ++i) {
        game::NotificationDay day;
        day.id = ids[i];
        for (int h : (i == 0 ? day0Hours : hours)) {
            std::string tag = std::to_string(i) + "/" + std::to_string(h);
            day.list_Times.push_back({h, {"title " + tag}, {"message " + tag}});
        }
        d.list_NotificationDays.push_back(std::move(day));
    }
    return d;
}

std::vector<int> ids(const std::vector<PlannedNotification>& v) {
    std::vector<int> out;
    for (auto& n : v) out.push_back(n.id);
    return out;
}
}  // namespace

class PlannerTest : public ServicesTest {
protected:
    NotificationData data = plan({100, 200, 300});
    TimePoint now{};

    // One launch of the application at `at` (a restart over the same data folder).
    void launch(TimePoint at, bool testSwitch = false) {
        boot();
        now = at;
        game::localTime::setClock([at] { return at; });
        if (testSwitch) {
            auto* root = engine::GameObject::create("Root")->addComponent<game::RootManager>();
            root->isTestNotifile = true;
        }
        {
            engine::World::BuildScope scope(*world);
            engine::GameObject::create("Planner")->addComponent<NotificationController>()->notificationData = &data;
        }
        frames(1);
    }
    // Forgets every saved value and notification.
    void wipe() {
        world.reset();
        for (auto& e : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(e.path());
    }
    const std::vector<PlannedNotification>& planned() { return world->system<LocalNotifications>().planned(); }
    // When it fires, to the minute (a float delay of weeks is good to a fraction of a second).
    TimePoint fireTime(const PlannedNotification& n) const {
        auto t = now + std::chrono::milliseconds(n.delayMs) + std::chrono::seconds(30);
        return std::chrono::floor<std::chrono::minutes>(t);
    }
    // Calendar days from now's date to the fire date.
    int dayOffset(const PlannedNotification& n) const {
        std::tm a = localTm(now), b = localTm(fireTime(n));
        auto noon = [](std::tm t) {
            t.tm_hour = 12, t.tm_min = 0, t.tm_sec = 0, t.tm_isdst = -1;
            return std::mktime(&t);
        };
        return static_cast<int>(std::lround(std::difftime(noon(b), noon(a)) / 86400.0));
    }
    int count() {
        return engine::PlayerPrefs::getInt(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY));
    }
    std::vector<PlannedNotification> withIds(int from, int to) {
        std::vector<PlannedNotification> v;
        for (auto& n : planned())
            if (n.id >= from && n.id <= to) v.push_back(n);
        return v;
    }
};

TEST_F(PlannerTest, DayZeroIsPlannedOnlyFromFourToTwentyFiftyNine) {
    struct Case {
        int h, m;
        bool dayZero;
    };
    for (Case c : {Case{3, 59, false}, Case{4, 0, true}, Case{20, 59, true}, Case{21, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m));
        wipe();  // a first launch each time
        launch(local(2024, 5, 14, c.h, c.m));
        auto dayZero = withIds(100, 101);
        EXPECT_EQ(dayZero.size(), c.dayZero ? 2u : 0u);
        for (auto& n : dayZero)  // timePush hours after now, to the millisecond
            EXPECT_EQ(n.delayMs, (n.id == 100 ? 2 : 5) * 3600 * 1000LL);
        EXPECT_EQ(withIds(201, 202).size(), 2u);  // later days and the repeat are planned anyway
        EXPECT_EQ(planned().size(), (c.dayZero ? 2u : 0u) + 4u + 30u);
    }
}

TEST_F(PlannerTest, AFirstPlanOfThreeDaysFollowsTheDaysAndRepeatsTheLastFifteenTimes) {
    launch(local(2024, 5, 14, 10, 0));
    EXPECT_EQ(events, std::vector<std::string>{"plan 1 36"});
    EXPECT_EQ(count(), 1);
    auto got = ids(planned());
    ASSERT_EQ(got.size(), 36u);
    EXPECT_EQ(std::vector<int>(got.begin(), got.begin() + 6), (std::vector<int>{100, 101, 201, 202, 302, 303}));
    for (auto& n : withIds(201, 303)) {
        EXPECT_EQ(dayOffset(n), n.id < 300 ? 1 : 2);
        std::tm t = localTm(fireTime(n));
        EXPECT_EQ(t.tm_hour, n.id % 100 == (n.id < 300 ? 1 : 2) ? 12 : 19);
        EXPECT_TRUE(t.tm_min == 0 || t.tm_min == 30);
    }
    // The repeat: ids from ID(2) + 10 (its c + l repeat, so each takes the next free id), 15 days
    // from r + 8 days ahead, at day 2's hours.
    std::vector<PlannedNotification> repeat(planned().begin() + 6, planned().end());
    std::set<int> distinct;
    for (auto& n : repeat) distinct.insert(n.id);
    EXPECT_EQ(distinct.size(), 30u);
    EXPECT_EQ(*distinct.begin(), 310);
    EXPECT_EQ(*distinct.rbegin(), 339);
    const int first = dayOffset(repeat.front());
    EXPECT_TRUE(first == 9 || first == 10) << first;  // r + 8 with r of 1 or 2
    for (size_t k = 0; k < repeat.size(); ++k) {
        EXPECT_EQ(dayOffset(repeat[k]), first + static_cast<int>(k / 2));
        EXPECT_EQ(localTm(fireTime(repeat[k])).tm_hour, k % 2 ? 19 : 12);
        EXPECT_EQ(repeat[k].message, k % 2 ? "message 2/19" : "message 2/12");
    }
}

TEST_F(PlannerTest, IdsAreUniqueWithinAPlanAndNeverTheTestId) {
    data = plan({0, 10, 10, 11});
    launch(local(2024, 5, 14, 10, 0));
    auto got = ids(planned());
    std::set<int> distinct(got.begin(), got.end());
    EXPECT_EQ(distinct.size(), got.size());
    EXPECT_EQ(distinct.count(NotificationController::kTestId), 0u);
    EXPECT_EQ(got.size(), 2u + 6u + 30u);
}

TEST_F(PlannerTest, ASecondLaunchOnTheSameDayChangesNothing) {
    launch(local(2024, 5, 14, 10, 0));
    const std::string file = TempFolder::read(folder / LocalNotifications::kFileName);
    const std::string prefs = TempFolder::read(folder / "prefs.json");
    events.clear();
    launch(local(2024, 5, 14, 23, 59));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(TempFolder::read(folder / LocalNotifications::kFileName), file);
    EXPECT_EQ(TempFolder::read(folder / "prefs.json"), prefs);
}

TEST_F(PlannerTest, TheNextDayPlansOnlyTheDaysLeftOnceADay) {
    launch(local(2024, 5, 14, 10, 0));
    events.clear();
    launch(local(2024, 5, 15, 8, 0));
    EXPECT_EQ(events, std::vector<std::string>{"plan 2 32"});
    EXPECT_EQ(count(), 2);
    auto dayTwo = withIds(302, 303);
    ASSERT_EQ(dayTwo.size(), 2u);
    for (auto& n : dayTwo) EXPECT_EQ(dayOffset(n), 1);
    EXPECT_TRUE(withIds(100, 299).empty());  // days 0 and 1 are gone with the cancel-all
    std::vector<PlannedNotification> repeat(planned().begin() + 2, planned().end());
    ASSERT_EQ(repeat.size(), 30u);
    const int first = dayOffset(repeat.front());
    EXPECT_TRUE(first == 8 || first == 9) << first;  // r + 7
    EXPECT_EQ(dayOffset(repeat.back()), first + 14);

    // Two more launches the day after: one re-plan.
    events.clear();
    launch(local(2024, 5, 16, 9, 0));
    launch(local(2024, 5, 16, 21, 0));
    EXPECT_EQ(events, std::vector<std::string>{"plan 3 30"});
    EXPECT_EQ(count(), 3);
}

TEST_F(PlannerTest, ACountOfTheDaysOrMoreRepeatsOnlyTheLastDayFromRDaysAhead) {
    launch(local(2024, 5, 1, 10, 0));
    engine::PlayerPrefs::setInt(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY), 3);
    engine::PlayerPrefs::save();
    events.clear();
    launch(local(2024, 5, 14, 10, 0));
    EXPECT_EQ(events, std::vector<std::string>{"plan 4 30"});
    auto got = planned();
    ASSERT_EQ(got.size(), 30u);
    const int first = dayOffset(got.front());
    EXPECT_TRUE(first == 1 || first == 2) << first;
    EXPECT_EQ(dayOffset(got.back()), first + 14);
    std::set<int> distinct;
    for (auto& n : got) distinct.insert(n.id);
    EXPECT_EQ(*distinct.begin(), 300);  // ID(L) + c + l, each the next free id
    EXPECT_EQ(*distinct.rbegin(), 329);
}

TEST_F(PlannerTest, RepeatDaysThatFallOnTodayOrEarlierArePassedOnAsTheyAre) {
    // Twelve days, the last one at midnight; a count of 10 (r + 8 or more, below 12).
    std::vector<int> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back(i * 100);
    data = plan(twelve, {2, 5}, {0});
    launch(local(2024, 5, 1, 10, 0));
    engine::PlayerPrefs::setInt(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY), 10);
    engine::PlayerPrefs::save();
    launch(local(2024, 5, 14, 12, 0));
    int past = 0;
    for (auto& n : planned()) {
        past += n.delayMs <= 0;
        EXPECT_EQ(fireTime(n), game::localTime::atLocal(now, dayOffset(n), 0, localTm(fireTime(n)).tm_min));
    }
    EXPECT_GE(past, 1);
}

TEST_F(PlannerTest, AnUnreadableStoredDateIsAFirstPlanWithAnErrorLogged) {
    boot();
    engine::PlayerPrefs::setString(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY_FIRST),
                                   "14/05/2024 10:00:00");
    engine::PlayerPrefs::setInt(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY), 5);
    engine::PlayerPrefs::save();
    testing::internal::CaptureStderr();
    launch(local(2024, 5, 14, 10, 0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("14/05/2024 10:00:00"), std::string::npos);
    EXPECT_EQ(events, std::vector<std::string>{"plan 1 36"});
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(
        engine::PlayerPrefs::getString(NotificationController::key(NotificationController::KEY_NOTIFICATION_DAY_FIRST)),
        "2024-05-14T10:00:00");
}

TEST_F(PlannerTest, ADayAcrossASummerTimeChangeFiresAtItsLocalHour) {
    setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Summer time starts on 31 March 2024 at 02:00; the plan is made the day before.
    launch(local(2024, 3, 30, 10, 0));
    auto dayOne = withIds(201, 202);
    ASSERT_EQ(dayOne.size(), 2u);
    for (auto& n : dayOne) {
        std::tm t = localTm(fireTime(n));
        EXPECT_EQ(t.tm_mday, 31);
        EXPECT_EQ(t.tm_hour, n.id == 201 ? 12 : 19);
        EXPECT_EQ(t.tm_isdst, 1);
    }
    // Day 0 counts hours, not the clock: 2 h after 10:00 on a day without a change is 12:00.
    EXPECT_EQ(localTm(fireTime(withIds(100, 100).at(0))).tm_hour, 12);
}

TEST_F(PlannerTest, OneIndexPicksTitleAndMessageAndMinutesAreZeroOrThirty) {
    data = plan({100, 200});
    for (auto& t : data.list_NotificationDays[1].list_Times) {
        t.list_Title = {"T0", "T1", "T2", "T3"};
        t.list_StrInfor = {"M0", "M1", "M2"};
    }
    data.list_NotificationDays[0].list_Times[0].list_Title = {"only", "spare"};
    data.list_NotificationDays[0].list_Times[0].list_StrInfor = {"one"};
    launch(local(2024, 5, 14, 10, 0));
    std::set<std::string> seen;
    std::map<int, int> minutes;
    for (auto& n : planned()) {
        if (n.id == 100) {
            EXPECT_EQ(n.title, "only");
            EXPECT_EQ(n.message, "one");
            continue;
        }
        if (n.message.size() == 2 && n.message[0] == 'M') {
            EXPECT_EQ(n.title, "T" + n.message.substr(1));
            seen.insert(n.message);
        }
        if (n.id >= 200) ++minutes[localTm(fireTime(n)).tm_min];
    }
    EXPECT_EQ(seen, (std::set<std::string>{"M0", "M1", "M2"}));
    EXPECT_EQ(minutes.size(), 2u);
    EXPECT_GT(minutes[0], 0);
    EXPECT_GT(minutes[30], 0);
}

TEST_F(PlannerTest, TheTestNotificationComesAfterThePlanAndSurvivesItsCancel) {
    launch(local(2024, 5, 14, 10, 0), true);
    const PlannedNotification* test = world->system<LocalNotifications>().find(NotificationController::kTestId);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->delayMs, 5000);
    EXPECT_EQ(test->title, NotificationController::kTestTitle);
    EXPECT_EQ(test->message, NotificationController::kTestMessage);
    EXPECT_EQ(planned().back().id, NotificationController::kTestId);
    EXPECT_EQ(planned().size(), 37u);
}

TEST_F(PlannerTest, APlanWithoutDaysPlansNothing) {
    data = {};
    testing::internal::CaptureStderr();
    launch(local(2024, 5, 14, 10, 0));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no days"), std::string::npos);
    EXPECT_TRUE(planned().empty());
    EXPECT_TRUE(events.empty());
}

// A whole plan is one write of the plan file: on a full disk that is one error, not one a
// notification, and the day's bookkeeping, saved first, still holds.
TEST_F(PlannerTest, APlanIsOneWriteOfThePlanFile) {
    std::string err;
    {
        FileSizeLimit full(2048);  // the plan file is larger; the settings and the captured log are not
        testing::internal::CaptureStderr();
        launch(local(2024, 5, 14, 10, 0));
        world.reset();  // what is left to write goes now, under the same limit
        err = testing::internal::GetCapturedStderr();
    }
    size_t saves = 0;
    for (size_t at = err.find("notifications: cannot save"); at != std::string::npos;
         at = err.find("notifications: cannot save", at + 1))
        ++saves;
    EXPECT_EQ(saves, 1u) << err;
    EXPECT_EQ(events, std::vector<std::string>{"plan 1 36"});
}

// A folder where the plan file belongs: one error, it is set aside, the plan is saved and the day
// stays planned.
TEST_F(PlannerTest, AFolderWhereThePlanFileBelongsIsOneErrorAndTheDayStaysPlanned) {
    std::filesystem::create_directory(folder / LocalNotifications::kFileName);
    testing::internal::CaptureStderr();
    launch(local(2024, 5, 14, 10, 0));
    world.reset();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(events, std::vector<std::string>{"plan 1 36"});
    events.clear();
    launch(local(2024, 5, 14, 18, 0));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(planned().size(), 36u);
}

TEST_F(PlannerTest, AnUnreadableLastPlanDateCountsAsTheFirstPlansDate) {
    launch(local(2024, 5, 14, 10, 0));
    engine::PlayerPrefs::setString(NotificationController::key(NotificationController::kKeyLastPlan), "garbled");
    engine::PlayerPrefs::save();
    events.clear();
    testing::internal::CaptureStderr();
    launch(local(2024, 5, 14, 12, 0));  // the first plan's own day: nothing to do
    EXPECT_NE(testing::internal::GetCapturedStderr().find("garbled"), std::string::npos);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(count(), 1);
    launch(local(2024, 5, 15, 12, 0));  // the next day plans as usual
    EXPECT_EQ(events, std::vector<std::string>{"plan 2 32"});
}

// Without --seed each day's plan draws its own minutes; with it, every day draws the same.
TEST_F(PlannerTest, EachDaysPlanDrawsAfreshUnlessASeedIsGiven) {
    auto minutes = [this](TimePoint at) {
        wipe();  // a first plan each time
        launch(at);
        std::vector<int> m;
        for (auto& n : planned())
            if (n.id >= 200) m.push_back(localTm(fireTime(n)).tm_min);
        return m;
    };
    for (std::optional<uint64_t> given : {std::optional<uint64_t>{}, std::optional<uint64_t>{7}}) {
        SCOPED_TRACE(given ? "--seed 7" : "no --seed");
        seed = given;
        const auto first = minutes(local(2024, 5, 14, 10, 0));
        const auto again = minutes(local(2024, 5, 14, 15, 0));
        const auto nextDay = minutes(local(2024, 5, 15, 10, 0));
        EXPECT_EQ(first, again) << "one day draws one plan";
        EXPECT_EQ(first == nextDay, given.has_value());
    }
}
