#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "services/notifications/LocalNotifications.h"

namespace {
using game::LocalNotifications;
using game::NotificationRequest;

NotificationRequest request(int id, float delay, const std::string& title = "T") {
    NotificationRequest r;
    r.id = id;
    r.delaySeconds = delay;
    r.title = title;
    r.message = "M";
    r.ticker = "tick";
    r.largeIcon = "large";
    return r;
}
}  // namespace

class LocalNotificationsTest : public ServicesTest {
protected:
    std::filesystem::path file() const { return folder / LocalNotifications::kFileName; }
};

TEST_F(LocalNotificationsTest, ARequestBecomesTheTwelveValuesInOrderWithItsLocalFireTime) {
    game::localTime::setClock([] { return local(2024, 5, 14, 10, 0, 0); });
    LocalNotifications plugin(file());
    NotificationRequest r = request(7, 1.9999f, "Title");
    r.vibrate = false;
    EXPECT_EQ(plugin.schedule(r), 7);
    NotificationRequest red = request(8, -2.5f);
    red.smallIconColor = {1, 0, 0, 0.25f};  // alpha is dropped
    red.smallIcon = game::NotificationIcon::Star;
    plugin.schedule(red);

    auto doc = nlohmann::json::parse(TempFolder::read(file()));
    ASSERT_EQ(doc["notifications"].size(), 2u);
    EXPECT_EQ(doc["notifications"][0]["values"],
              nlohmann::json::parse(R"([7, 1999, "Title", "M", "tick", 1, 0, 1, "large", "notify_icon_bell",
                                        16777215, "ragfield_reminders"])"));
    EXPECT_EQ(doc["notifications"][0]["fireAt"], "2024-05-14T10:00:02");
    // Truncated toward zero, also below zero; a fire time already past is kept as it is.
    EXPECT_EQ(doc["notifications"][1]["values"][1], -2500);
    EXPECT_EQ(doc["notifications"][1]["values"][9], "notify_icon_star");
    EXPECT_EQ(doc["notifications"][1]["values"][10], 0xFF0000);
    EXPECT_EQ(doc["notifications"][1]["fireAt"], "2024-05-14T09:59:58");
}

TEST_F(LocalNotificationsTest, SameIdReplacesCancelsRemoveAndThePlanOutlivesTheRun) {
    {
        LocalNotifications plugin(file());
        plugin.schedule(request(1, 10, "first"));
        plugin.schedule(request(2, 20));
        plugin.schedule(request(3, 30));
        plugin.schedule(request(1, 40, "again"));  // a phone keeps one notification per id
        ASSERT_EQ(plugin.planned().size(), 3u);
        EXPECT_EQ(plugin.find(1)->title, "again");
        EXPECT_EQ(plugin.find(1)->delayMs, 40000);
        plugin.cancel(2);
        plugin.cancel(99);  // unknown: nothing changes
    }
    {
        LocalNotifications plugin(file());
        ASSERT_EQ(plugin.planned().size(), 2u);
        EXPECT_EQ(plugin.planned()[0].values(), LocalNotifications::toPlanned(request(1, 40, "again")).values());
        EXPECT_EQ(plugin.planned()[1].id, 3);
        plugin.cancelAll();
    }
    EXPECT_TRUE(LocalNotifications(file()).planned().empty());
    EXPECT_EQ(folder.countStartingWith(std::string(LocalNotifications::kFileName) + ".tmp"), 0);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsLoggedAndCountsAsNoPlan) {
    for (const char* bytes :
         {"{not json", R"({"notifications": 3})", R"({"notifications": [{"values": [1, 2], "fireAt": "x"}]})"}) {
        SCOPED_TRACE(bytes);
        TempFolder::write(file(), bytes);
        testing::internal::CaptureStderr();
        LocalNotifications plugin(file());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("notifications.json"), std::string::npos);
        EXPECT_TRUE(plugin.planned().empty());
        plugin.schedule(request(5, 1));
        EXPECT_EQ(LocalNotifications(file()).planned().size(), 1u);
    }
}
