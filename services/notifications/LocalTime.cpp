/*
 * Converts between time points and local calendar time. now reads the replaceable clock, localOf
 * breaks a time point into local fields for the functions that need them, and parseIso and atLocal
 * go the opposite way through mktime.
 */
#include "services/notifications/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace game::localTime {

namespace {
std::function<TimePoint()> g_clock;

std::tm localOf(TimePoint t) {
    // Flooring first fixes how the fraction is dropped; to_time_t alone may round or truncate.
    std::time_t s = Clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
    std::tm tm{};
    localtime_r(&s, &tm);
    return tm;
}
}  // namespace

TimePoint now() { return g_clock ? g_clock() : Clock::now(); }

void setClock(std::function<TimePoint()> clock) { g_clock = std::move(clock); }

std::string isoText(TimePoint t) {
    std::tm tm = localOf(t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<TimePoint> parseIso(const std::string& text) {
    int y, mo, d, h, mi, s, used = -1;
    // %n stores the number of characters read and is not counted in the 6. With the length of 19
    // it rejects trailing text and unpadded fields, as in 2024-5-1T10:30:00.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        used != static_cast<int>(text.size()) || text.size() != 19)
        return std::nullopt;
    // mktime would turn 10:60 into 11:00, which the date check below would not notice.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    std::time_t at = std::mktime(&tm);
    // mktime rolls a 30 February over into March: such a date was never written by us.
    if (at == static_cast<std::time_t>(-1) || tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;
    return Clock::from_time_t(at);
}

TimePoint atLocal(TimePoint t, int days, int hour, int minute) {
    std::tm tm = localOf(t);
    // mktime carries an overflowing day into the next month: 30 May plus 3 is day 33, which
    // becomes 2 June.
    tm.tm_mday += days;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;  // the system decides whether that day is in summer time
    return Clock::from_time_t(std::mktime(&tm));
}

int localHour(TimePoint t) { return localOf(t).tm_hour; }

int dateNumber(TimePoint t) {
    std::tm tm = localOf(t);
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

bool sameLocalDate(TimePoint a, TimePoint b) {
    std::tm x = localOf(a), y = localOf(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

}  // namespace game::localTime
