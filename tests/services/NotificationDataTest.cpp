/*
 * Checks which notification plans the loader accepts and what it reports when it refuses one.
 * Small helpers build JSON text from day and time fragments, the tests write it to a temporary
 * file, and loadNotificationData reads it back into a NotificationData. A refusal must leave the
 * plan empty and name both the file and the offending field; one test loads the shipped plan
 * instead.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "content/GameData.h"
#include "services/notifications/NotificationData.h"

namespace {
using game::loadNotificationData;
using game::NotificationData;

// A valid first day. Putting it in front moves the day under test to index 1, where the hour
// limits of later days apply.
constexpr const char* kDay0 =
    R"({"id": 100, "list_Times": [{"timePush": 3, "list_Title": ["a"], "list_StrInfor": ["b"]}]})";
constexpr const char* kDay1 =
    R"({"id": 200, "list_Times": [{"timePush": 12, "list_Title": ["a"], "list_StrInfor": ["b"]}]})";

// Takes day objects already joined by commas; an empty string gives an empty day list.
std::string daysOf(const std::string& days) { return R"({"list_NotificationDays": [)" + days + "]}"; }
// Wraps the fields of a single time in a day of its own, so a fault in them is reported under
// list_Times[0].
std::string time(const std::string& fields) { return R"({"id": 200, "list_Times": [{)" + fields + "}]}"; }
// One day of `n` times at noon.
std::string manyTimes(size_t n) {
    std::string times;
    for (size_t i = 0; i < n; ++i)
        times += std::string(i ? "," : "") + R"({"timePush": 12, "list_Title": ["a"], "list_StrInfor": ["b"]})";
    return R"({"id": 100, "list_Times": [)" + times + "]}";
}
}  // namespace

// The ids run from 100 for the first day to 700 for the seventh.
TEST(NotificationDataTest, TheShippedPlanIsAWeekOfTwoTimesADayWithIdsAHundredApart) {
    NotificationData d;
    std::string error;
    ASSERT_TRUE(loadNotificationData(d, content::dataFolder() + "/notifications.json", error)) << error;
    ASSERT_EQ(d.list_NotificationDays.size(), 7u);
    for (size_t i = 0; i < d.list_NotificationDays.size(); ++i) {
        EXPECT_EQ(d.list_NotificationDays[i].id, 100 * static_cast<int>(i + 1));
        EXPECT_EQ(d.list_NotificationDays[i].list_Times.size(), 2u);
    }
}

TEST(NotificationDataTest, APlanOutsideItsLimitsIsRefusedNamingFileAndField) {
    struct Case {
        const char* what;
        std::string doc;
        std::string field;  // expected in the error
    };
    // Valid texts, so that the hour is the only thing wrong in the cases that use them.
    const std::string ok = R"("list_Title": ["a"], "list_StrInfor": ["b"])";
    // Later days take hours 0 to 23, while day 0 may go beyond that only if another day follows
    // it. Alone it is also the last day, so its hour 30 is refused here, though the same hour
    // passes in the test below. Each message needs a title: one title for two messages is refused.
    const Case cases[] = {
        {"no days", daysOf(""), "list_NotificationDays"},
        {"no day list", "{}", "list_NotificationDays"},
        {"fewer titles",
         daysOf(std::string(kDay0) + "," + time(R"("timePush": 9, "list_Title": ["a"], "list_StrInfor": ["b", "c"])")),
         "list_NotificationDays[1].list_Times[0].list_Title"},
        {"hour 24", daysOf(std::string(kDay0) + "," + time(R"("timePush": 24, )" + ok)),
         "list_NotificationDays[1].list_Times[0].timePush"},
        {"negative hour", daysOf(std::string(kDay0) + "," + time(R"("timePush": -1, )" + ok)),
         "list_NotificationDays[1].list_Times[0].timePush"},
        {"no messages",
         daysOf(std::string(kDay0) + "," + time(R"("timePush": 9, "list_Title": ["a"], "list_StrInfor": [])")),
         "list_NotificationDays[1].list_Times[0].list_StrInfor"},
        {"day 0 negative", daysOf(R"({"id": 1, "list_Times": [{"timePush": -2, )" + ok + "}]}," + kDay1),
         "list_NotificationDays[0].list_Times[0].timePush"},
        {"day 0 alone, its hour feeds the repeat", daysOf(R"({"id": 1, "list_Times": [{"timePush": 30, )" + ok + "}]}"),
         "list_NotificationDays[0].list_Times[0].timePush"},
        {"id not a number", daysOf(R"({"id": "x", "list_Times": []})"), "list_NotificationDays[0].id"},
        {"title not a text",
         daysOf(std::string(kDay0) + "," + time(R"("timePush": 9, "list_Title": [4], "list_StrInfor": ["b"])")),
         "list_NotificationDays[1].list_Times[0].list_Title"},
        {"a message too long to keep",
         daysOf(std::string(kDay0) + "," +
                time(R"("timePush": 9, "list_Title": ["a"], "list_StrInfor": [")" +
                     std::string(game::kMaxNotificationTextBytes + 1, 'm') + R"("])")),
         "list_NotificationDays[1].list_Times[0].list_StrInfor"},
        // The last day's 63 times and their 15-day repeat: 1008 notifications.
        {"more notifications than a plan may hold", daysOf(manyTimes(63)), "list_NotificationDays"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = folder / "notifications.json";
        TempFolder::write(path, c.doc);
        NotificationData d;
        // Filled beforehand, so the emptiness check below proves that a refusal clears old days
        // and does not merely leave an untouched plan empty.
        d.list_NotificationDays.resize(2);
        std::string error;
        EXPECT_FALSE(loadNotificationData(d, path.string(), error));
        EXPECT_TRUE(d.list_NotificationDays.empty());
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        // The quotes make the match exact: 'list_NotificationDays' is not found inside a longer
        // path such as 'list_NotificationDays[0].id'.
        EXPECT_NE(error.find("'" + c.field + "'"), std::string::npos) << error;
    }
}

TEST(NotificationDataTest, DayZeroMayCountManyHoursAndADayMayHaveNoTimes) {
    TempFolder folder;
    const auto path = folder / "notifications.json";
    // Day 0 has hour 30 and a spare title with no message to match; both are accepted. The valid
    // day at the end keeps day 0 from being the last one, whose hours are repeated.
    TempFolder::write(
        path, daysOf(R"({"id": 1, "list_Times": [{"timePush": 30, "list_Title": ["a", "x"], "list_StrInfor": ["b"]}]},)"
                     R"({"id": 2, "list_Times": []},)" +
                     std::string(kDay1)));
    NotificationData d;
    std::string error;
    ASSERT_TRUE(loadNotificationData(d, path.string(), error)) << error;
    EXPECT_EQ(d.list_NotificationDays[0].list_Times[0].timePush, 30);
    EXPECT_TRUE(d.list_NotificationDays[1].list_Times.empty());
}

// Each time of a lone day costs 16 notifications, one for itself and 15 for the repeat. With the
// refused 63 times above, this pins the bound to at least 992 and below 1008.
TEST(NotificationDataTest, APlanJustWithinItsBoundIsKept) {
    TempFolder folder;
    const auto path = folder / "notifications.json";
    TempFolder::write(path, daysOf(manyTimes(62)));  // 62 times and their repeat: 992 notifications
    NotificationData d;
    std::string error;
    ASSERT_TRUE(loadNotificationData(d, path.string(), error)) << error;
    EXPECT_EQ(d.list_NotificationDays[0].list_Times.size(), 62u);
}
