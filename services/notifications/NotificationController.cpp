/*
 * Turns the plan data into scheduled notifications, at most once per local date while the saved
 * dates can be read. awake calls Push_Notification, which seeds rng_, compares today with the
 * saved dates and then returns, calls firstLaunch or calls reschedule. Both of those save the new
 * bookkeeping, cancel the old plan and reset used_ and scheduled_ before they add anything.
 * Planned notifications pass through scheduleAt, which picks the text and a free id, and then
 * ScheduleCustom, which hands the request to LocalNotifications.
 */
#include "services/notifications/NotificationController.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/notifications/LocalNotifications.h"
#include "state/RootManager.h"

namespace game {

namespace {
using engine::PlayerPrefs;

LocalNotifications& plugin() { return engine::world().system<LocalNotifications>(); }

const std::vector<NotificationDay>& daysOf(const NotificationData* data) {
    static const std::vector<NotificationDay> none;
    return data ? data->list_NotificationDays : none;
}
}  // namespace

std::string NotificationController::key(const std::string& stem) {
    std::string id = engine::Application::identifier();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
    return stem + id;
}

void NotificationController::awake() { Push_Notification(); }

void NotificationController::start() {
    RootManager* root = RootManager::Instance();
    // scheduleAt skips kTestId, so the test cannot replace a planned notification.
    if (root && root->isTestNotifile) ScheduleCustom(kTestId, kTestDelay, kTestMessage, kTestTitle);
}

// Each call may advance rng_, so adding or reordering draws changes the later minutes and texts
// for the same seed.
int NotificationController::draw(int minInclusive, int maxInclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(rng_);
}

void NotificationController::Push_Notification() {
    const auto& days = daysOf(notificationData);
    // Returning here keeps the existing plan and guards the first-day and last-day accesses in the
    // code below.
    if (days.empty()) {
        engine::log::error("notifications: the plan has no days; nothing is planned");
        return;
    }
    const TimePoint now = localTime::now();
    // Its own random source: the plan's draws never shift the game's seeded ones. A run given a
    // seed plans from it; otherwise each day's plan draws its own minutes and texts.
    const engine::EngineConfig& config = engine::world().config();
    rng_.seed(static_cast<std::mt19937::result_type>(
        config.seedGiven ? config.seed : static_cast<std::uint64_t>(localTime::dateNumber(now))));
    // Drawn before the paths split; it moves the start of the repeat by one day.
    const int r = draw(1, 2);

    const std::string firstKey = key(KEY_NOTIFICATION_DAY_FIRST);
    if (PlayerPrefs::hasKey(firstKey)) {
        const std::string text = PlayerPrefs::getString(firstKey, "");
        if (auto first = localTime::parseIso(text)) {
            // A count outside 0.. was not written by us; it counts as no earlier plan.
            const int count =
                std::clamp(PlayerPrefs::getInt(key(KEY_NOTIFICATION_DAY), 0), 0, std::numeric_limits<int>::max() - 1);
            std::optional<TimePoint> last = first;
            const std::string lastKey = key(kKeyLastPlan);
            if (PlayerPrefs::hasKey(lastKey)) {
                const std::string lastText = PlayerPrefs::getString(lastKey, "");
                last = localTime::parseIso(lastText);
                // The first plan's date is the one it can be no earlier than.
                if (!last) {
                    engine::log::error("notifications: the last plan's date '" + lastText +
                                       "' cannot be read; the first plan's date stands for it");
                    last = first;
                }
            }
            // A day is planned once: later launches that day change nothing.
            if (last && localTime::sameLocalDate(now, *last)) return;
            reschedule(now, r, count);
            return;
        }
        engine::log::error("notifications: the first plan's date '" + text +
                           "' cannot be read; planning as at the first launch");
    }
    firstLaunch(now, r);
}

void NotificationController::firstLaunch(TimePoint now, int r) {
    const auto& days = daysOf(notificationData);
    const int n = static_cast<int>(days.size());
    const std::string nowText = localTime::isoText(now);
    PlayerPrefs::setString(key(KEY_NOTIFICATION_DAY_FIRST), nowText);
    PlayerPrefs::setInt(key(KEY_NOTIFICATION_DAY), 1);
    PlayerPrefs::setString(key(kKeyLastPlan), nowText);
    PlayerPrefs::save();
    plugin().cancelAll();
    used_.clear();
    scheduled_ = 0;

    // g becomes the number of days plus all their times, which puts the repeat's ids above the
    // last day's: 3 days of 2 times give 9, and a last day with id 30 starts the repeat at 40,
    // past its own 32 and 33.
    std::int64_t g = n;
    const int hour = localTime::localHour(now);
    for (int i = 0; i < n; ++i) {
        const auto& times = days[i].list_Times;
        // Counted before day 0 can be skipped, so the launch hour does not change where the
        // repeat's ids start.
        g += static_cast<std::int64_t>(times.size());
        if (times.empty()) continue;
        if (i == 0) {
            // Day 0 only from 04:00 to 20:59, so the first reminders never come in the night.
            if (hour > 20 || hour < 4) continue;
            // For day 0 timePush is a number of hours from now; for later days it is an hour of
            // the day.
            for (size_t l = 0; l < times.size(); ++l)
                scheduleAfterHours(now, std::int64_t{days[0].id} + static_cast<std::int64_t>(l), times[l]);
        } else {
            for (size_t l = 0; l < times.size(); ++l)
                scheduleAtHour(now, std::int64_t{days[i].id} + i + static_cast<std::int64_t>(l), times[l], i);
        }
    }
    // With r being 1 or 2, the repeat begins 9 or 10 days ahead.
    scheduleRepeat(now, r + 8, std::int64_t{days[n - 1].id} + g + 1);
    finishPlan(1);
}

void NotificationController::reschedule(TimePoint now, int r, int count) {
    const auto& days = daysOf(notificationData);
    const int n = static_cast<int>(days.size());
    PlayerPrefs::setInt(key(KEY_NOTIFICATION_DAY), count + 1);
    PlayerPrefs::setString(key(kKeyLastPlan), localTime::isoText(now));
    PlayerPrefs::save();
    plugin().cancelAll();
    used_.clear();
    scheduled_ = 0;

    // The plan days are used up, so just the repeat remains, from 1 or 2 days ahead.
    if (count >= n) {
        scheduleRepeat(now, r, days[n - 1].id);
    } else {
        std::int64_t g = n;
        // count is the number of plans made, not of days passed, so a week away moves on by one
        // plan day. With 8 days and count 2, days[3] falls tomorrow, days[7] in 5 days, and the
        // repeat begins in 7 or 8.
        for (int i = count + 1; i < n; ++i) {
            const auto& times = days[i].list_Times;
            g += static_cast<std::int64_t>(times.size());
            for (size_t l = 0; l < times.size(); ++l)
                scheduleAtHour(now, std::int64_t{days[i].id} + i + static_cast<std::int64_t>(l), times[l],
                               std::max(0, i - count));
        }
        scheduleRepeat(now, r + 8 - count, std::int64_t{days[n - 1].id} + g + 1);
    }
    finishPlan(count + 1);
}

// Ids of neighbouring days overlap when a day has several times, and scheduleAt moves them up:
// from base 40 with 2 times, the first day takes 40 and 41, the second asks for 41 and 42 and gets
// 42 and 43.
void NotificationController::scheduleRepeat(TimePoint now, int firstDay, std::int64_t base) {
    const auto& times = daysOf(notificationData).back().list_Times;
    for (int c = 0; c < kRepeatDays; ++c)
        for (size_t l = 0; l < times.size(); ++l)
            scheduleAtHour(now, base + c + static_cast<std::int64_t>(l), times[l], firstDay + c);
}

void NotificationController::scheduleAfterHours(TimePoint now, std::int64_t id, const NotificationTime& t) {
    scheduleAt(now, now + std::chrono::hours(t.timePush), id, t);
}

void NotificationController::scheduleAtHour(TimePoint now, std::int64_t id, const NotificationTime& t, int days) {
    const int minute = draw(0, 9) > 5 ? 30 : 0;  // 40 % on the half hour
    scheduleAt(now, localTime::atLocal(now, days, t.timePush, minute), id, t);
}

void NotificationController::scheduleAt(TimePoint now, TimePoint fire, std::int64_t id, const NotificationTime& t) {
    const size_t messages = t.list_StrInfor.size();
    // One index serves message and title, so pairs stay together; with fewer than two messages no
    // draw is used up.
    const size_t k = messages < 2 ? 0 : static_cast<size_t>(draw(0, static_cast<int>(messages) - 1));
    // Checked at load; a plan made in code may still lack them.
    const std::string message = k < messages ? t.list_StrInfor[k] : std::string();
    const std::string title = k < t.list_Title.size() ? t.list_Title[k] : std::string();

    // A phone keeps one notification per id: a clash would lose one, so take the next free id.
    while (id == kTestId || used_.count(id)) ++id;
    // Ids are summed in 64 bits, so one beyond int is caught here, before the cast below. A
    // skipped one is not counted in scheduled_.
    if (id > std::numeric_limits<int>::max() || id < std::numeric_limits<int>::min()) {
        engine::log::error("notifications: id " + std::to_string(id) + " is out of range; skipped");
        return;
    }
    used_.insert(id);
    // Passed on as it is, also when it is not ahead of now.
    const float delay = static_cast<float>(std::chrono::duration<double>(fire - now).count());
    ScheduleCustom(static_cast<int>(id), delay, message, title);
    ++scheduled_;
}

void NotificationController::finishPlan(int count) {
    // A second plan with 45 notifications is reported as plan 2 45.
    engine::events::emit("plan " + std::to_string(count) + " " + std::to_string(scheduled_));
}

void NotificationController::ScheduleCustom(int id, float delaySeconds, const std::string& message,
                                            const std::string& title) {
    NotificationRequest request;
    request.id = id;
    request.delaySeconds = delaySeconds;
    request.title = title;
    request.message = message;
    request.ticker = kTicker;
    request.sound = request.vibrate = request.light = true;
    request.smallIcon = NotificationIcon::Bell;
    request.smallIconColor = engine::Color::white();
    request.largeIcon = kLargeIcon;
    plugin().schedule(request);
}

void NotificationController::Cancel_ID(int id) { plugin().cancel(id); }

// The saved dates stay, so a later launch on the same date does not plan again.
void NotificationController::CancelAll() { plugin().cancelAll(); }

}  // namespace game
