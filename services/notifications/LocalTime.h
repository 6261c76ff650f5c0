#pragma once
// Local date and time for the notification plan: a clock tests can replace, calendar days counted
// in local time (the system's mktime, so a daylight-saving change keeps the local hour), and the
// ISO-8601 local text the plan's dates are stored as.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace game::localTime {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

TimePoint now();
// Replaces the clock; an empty function goes back to the system clock.
void setClock(std::function<TimePoint()> clock);

// "2024-05-01T10:30:00" in local time; the fraction of a second is dropped.
std::string isoText(TimePoint t);
// The time of such a text; nothing when it is not one (wrong form, no such date or hour).
std::optional<TimePoint> parseIso(const std::string& text);

// The calendar day of `t`, `days` later, at hour:minute:00 local time.
TimePoint atLocal(TimePoint t, int days, int hour, int minute);
// Local hour of `t` (0..23).
int localHour(TimePoint t);
// The local calendar date as one number: 20240514 for 14 May 2024.
int dateNumber(TimePoint t);
bool sameLocalDate(TimePoint a, TimePoint b);

}  // namespace game::localTime
