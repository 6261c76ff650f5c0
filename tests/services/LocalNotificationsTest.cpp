/*
 * Checks the notification plan kept in a JSON file: how a request becomes its stored values, how
 * ids replace and cancel, and when the file is written. A plugin reads the file when it is
 * constructed and holds changes in memory until a flush, the end of a frame or its destruction.
 * The tests therefore open a second plugin on the same path to see what was really saved. The
 * later ones start from damaged, leftover or unreadable files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "support/BadFiles.h"
#include "services/notifications/LocalNotifications.h"

namespace {
using game::LocalNotifications;
using game::NotificationRequest;

// Sets the texts and the large icon to fixed values and leaves the other fields at their defaults,
// so a test changes only what it is about.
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

// The path is the one the world's own plugin uses, which lets a test compare that plugin's memory
// with the disk.
class LocalNotificationsTest : public ServicesTest {
protected:
    std::filesystem::path file() const { return folder / LocalNotifications::kFileName; }
};

TEST_F(LocalNotificationsTest, ARequestBecomesTheTwelveValuesInOrderWithItsLocalFireTime) {
    // A fixed clock makes the fire times exact; it has to be in place before the first schedule.
    game::localTime::setClock([] { return local(2024, 5, 14, 10, 0, 0); });
    LocalNotifications plugin(file());
    NotificationRequest r = request(7, 1.9999f, "Title");
    r.vibrate = false;
    EXPECT_EQ(plugin.schedule(r), 7);
    NotificationRequest red = request(8, -2.5f);
    red.smallIconColor = {1, 0, 0, 0.25f};  // alpha is dropped
    red.smallIcon = game::NotificationIcon::Star;
    plugin.schedule(red);
    plugin.flush();

    auto doc = nlohmann::json::parse(TempFolder::read(file()));
    ASSERT_EQ(doc["notifications"].size(), 2u);
    EXPECT_EQ(doc["notifications"][0]["values"],
              nlohmann::json::parse(R"([7, 1999, "Title", "M", "tick", 1, 0, 1, "large", "notify_icon_bell",
                                        16777215, "ragfield_reminders"])"));
    // The delay is cut to 1999 ms, but the fire time is not cut to the second: 10:00:01.9999 is
    // written as :02, and in the same way 09:59:57.5 below as :58.
    EXPECT_EQ(doc["notifications"][0]["fireAt"], "2024-05-14T10:00:02");
    // Truncated toward zero, also below zero; a fire time already past is kept as it is.
    EXPECT_EQ(doc["notifications"][1]["values"][1], -2500);
    EXPECT_EQ(doc["notifications"][1]["values"][9], "notify_icon_star");
    // Red 1 with green and blue 0 packs to 0xFF0000; the quarter alpha leaves no trace, and the
    // default colour above is 16777215, or 0xFFFFFF.
    EXPECT_EQ(doc["notifications"][1]["values"][10], 0xFF0000);
    EXPECT_EQ(doc["notifications"][1]["fireAt"], "2024-05-14T09:59:58");
}

TEST_F(LocalNotificationsTest, SameIdReplacesCancelsRemoveAndThePlanOutlivesTheRun) {
    {
        // The scopes stand for separate runs. Nothing calls flush, so what the next plugin reads
        // was saved when this one was destroyed.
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
        // All values are compared, not just the title, to show that the replacement came back
        // whole. Id 1 is still ahead of id 3.
        EXPECT_EQ(plugin.planned()[0].values(), LocalNotifications::toPlanned(request(1, 40, "again")).values());
        EXPECT_EQ(plugin.planned()[1].id, 3);
        plugin.cancelAll();
    }
    EXPECT_TRUE(LocalNotifications(file()).planned().empty());
    EXPECT_EQ(folder.countStartingWith(std::string(LocalNotifications::kFileName) + ".tmp"), 0);
}

// The three texts fail at different depths: not JSON at all, a list that is a number, and an entry
// with too few values. Each must log, give an empty plan and still let a new one be saved and read
// back.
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
        plugin.flush();
        EXPECT_EQ(LocalNotifications(file()).planned().size(), 1u);
    }
}

// Changes are gathered: a plan of many notifications is one write, made at the end of the frame.
TEST_F(LocalNotificationsTest, ChangesAreWrittenOnceAtTheEndOfTheFrame) {
    auto& plugin = world->system<LocalNotifications>();
    // Fifty ids go in and one is cancelled, which leaves the 49 found in the file after the frame.
    for (int id = 10; id < 60; ++id) plugin.schedule(request(id, 60));
    plugin.cancel(10);
    EXPECT_FALSE(std::filesystem::exists(file())) << "written before the frame ended";
    frames(1);
    EXPECT_EQ(LocalNotifications(file()).planned().size(), 49u);
}

// A kill during a write leaves its temporary file; the next start removes it (and nothing else).
TEST_F(LocalNotificationsTest, TemporaryFilesOfAKilledWriteAreRemovedAtTheNextStart) {
    // The two names differ only by the l before .tmp, so a clean-up matching just
    // notifications.json as a prefix would delete the other file as well.
    TempFolder::write(folder / "notifications.json.tmp.Ab12Cd", "{\"notif");
    TempFolder::write(folder / "notifications.jsonl.tmp.Ab12Cd", "x");  // not ours
    LocalNotifications plugin(file());
    EXPECT_EQ(folder.countStartingWith("notifications.json.tmp."), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "notifications.jsonl.tmp.Ab12Cd"));
}

// What cannot be read is never read whole nor written over: it is set aside with one error, and the
// plan starts empty and is saved beside it. A FIFO is never waited on.
TEST_F(LocalNotificationsTest, AFileThatCannotBeReadIsSetAsideWithOneError) {
    const char* kinds[] = {"folder", "fifo", "over the size limit", "not json"};
    for (std::string kind : kinds) {
        SCOPED_TRACE(kind);
        // Emptied for each kind, because the set-aside files are counted below and one kind leaves
        // a folder under the plan's name.
        for (auto& e : std::filesystem::directory_iterator(folder.path)) std::filesystem::remove_all(e.path());
        // Held outside the if so that the guard lives to the end of the round and can still be
        // asked whether the FIFO was waited on.
        std::optional<FifoGuard> fifo;
        if (kind == "folder") std::filesystem::create_directory(file());
        if (kind == "fifo") { ASSERT_TRUE(fifo.emplace(file()).made()); }
        if (kind == "over the size limit") {
            TempFolder::write(file(), "{\"notifications\": []}");
            // One byte over the limit, and sparse, so the test writes almost nothing to disk.
            std::filesystem::resize_file(file(), LocalNotifications::kMaxFileBytes + 1);  // sparse
        }
        if (kind == "not json") TempFolder::write(file(), "{\"notif");
        testing::internal::CaptureStderr();
        {
            LocalNotifications plugin(file());
            EXPECT_TRUE(plugin.planned().empty());
            plugin.schedule(request(5, 1));
        }
        // Read after the plugin is gone, so an error from its last save would be counted too and
        // break the limit of one.
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("set aside"), std::string::npos) << err;
        EXPECT_EQ(folder.countStartingWith("notifications.json.corrupt-"), 1);
        EXPECT_EQ(LocalNotifications(file()).planned().size(), 1u);
        if (fifo) { EXPECT_FALSE(fifo->fired()) << "the FIFO was waited on"; }
    }
}
