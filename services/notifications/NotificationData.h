#pragma once
// The plan of coming days' notifications, an editor data asset (assets/data/notifications.json).
#include <cstddef>
#include <string>
#include <vector>

namespace game {

// Days of the last plan day's times that follow the plan.
inline constexpr int kPlanRepeatDays = 15;
// Bounds of a plan, so the saved plan stays small: the notifications a first plan schedules (every
// day's times and the repeat's), and the bytes of one title or message.
inline constexpr std::size_t kMaxPlanNotifications = 1000;
inline constexpr std::size_t kMaxNotificationTextBytes = 500;

struct NotificationTime {
    // Plan day 0 at the first launch: hours after the moment of planning; everywhere else the
    // hour of the day (0..23).
    int timePush = 0;
    std::vector<std::string> list_Title;
    std::vector<std::string> list_StrInfor;  // messages; one index picks a message and its title
};

struct NotificationDay {
    int id = 0;  // the base of this day's notification ids
    std::vector<NotificationTime> list_Times;
};

struct NotificationData {
    std::vector<NotificationDay> list_NotificationDays;  // entry 0 is the day of the first launch
};

// Reads and checks the plan: at least one day; every time entry with a message and at least as
// many titles; hours of later days (and of the last day, whose hours the repeat uses) within
// 0..23, and day 0's not negative; within the bounds above. On failure `out` is left empty and `error` names the file and
// the field.
bool loadNotificationData(NotificationData& out, const std::string& path, std::string& error);

}  // namespace game
