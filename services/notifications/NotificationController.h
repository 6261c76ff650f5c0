#pragma once
// Plans the local notifications that bring the player back on the coming days. When it is created
// it either leaves the day's plan alone or cancels every notification and schedules a fresh plan:
// one group per plan day, then a 15-day repeat of the last day's times. Its bookkeeping is three
// saved values: the first plan's date, the plan count and the last plan's date.
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "services/notifications/LocalTime.h"
#include "services/notifications/NotificationData.h"

namespace game {

class LocalNotifications;

class NotificationController : public engine::Component {
public:
    static constexpr const char* kTypeName = "NotificationController";

    const NotificationData* notificationData = nullptr;  // editor value

    // Key stems; each key is its stem followed by the application identifier in upper case.
    static constexpr const char* KEY_NOTIFICATION_DAY = "notification_plan_count_";
    static constexpr const char* KEY_NOTIFICATION_DAY_FIRST = "notification_first_plan_";
    // The last plan's date, so a day is planned at most once (the first plan's date when it cannot
    // be read).
    static constexpr const char* kKeyLastPlan = "notification_last_plan_";

    static constexpr const char* kTicker = "Ragfield";
    static constexpr const char* kLargeIcon = "notify_icon_large";
    static constexpr int kTestId = 1;
    static constexpr float kTestDelay = 5.0f;
    static constexpr const char* kTestTitle = "Ragfield test";
    static constexpr const char* kTestMessage = "This is a test notification.";
    static constexpr int kRepeatDays = kPlanRepeatDays;

    static std::string key(const std::string& stem);

    void awake() override;  // plans
    void start() override;  // the test notification

    void Push_Notification();
    // Note the order: the message before the title.
    void ScheduleCustom(int id, float delaySeconds, const std::string& message, const std::string& title);
    void Cancel_ID(int id);
    void CancelAll();

private:
    using TimePoint = localTime::TimePoint;

    void firstLaunch(TimePoint now, int r);
    void reschedule(TimePoint now, int r, int count);
    // A notification `hoursFromNow` after now, or at an hour of the day `days` ahead.
    void scheduleAfterHours(TimePoint now, std::int64_t id, const NotificationTime& t);
    void scheduleAtHour(TimePoint now, std::int64_t id, const NotificationTime& t, int days);
    void scheduleAt(TimePoint now, TimePoint fire, std::int64_t id, const NotificationTime& t);
    // The repeat of the last day's times, `firstDay` days ahead onwards, ids from `base`.
    void scheduleRepeat(TimePoint now, int firstDay, std::int64_t base);
    int draw(int minInclusive, int maxInclusive);
    void finishPlan(int count);

    std::mt19937 rng_;
    std::set<std::int64_t> used_;  // ids of the plan being made
    int scheduled_ = 0;
};

}  // namespace game
