/*
 * Stores and reads small settings through engine::PlayerPrefs, and adds helpers for colour texts,
 * dates and clock times. Each accessor first builds its full key with LongKey or ShortKey, so a
 * value must be read with the same key form, and the same suffix, it was written with. Setters
 * change the entry and then save; getters answer with the caller's default when the key is absent.
 * The date helpers keep no state: texts go through ParseDateTime, and the overloads without a time
 * take LocalNow and pass it on.
 */
#include "state/PrefsUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace game {

using engine::PlayerPrefs;

namespace {
// Booleans are stored as 1 and 0. The default passes through here too, so the `== 1` in the
// getters gives it back unchanged. A stored 2 reads as false, even where the default is true.
int flagValue(bool on) { return on ? 1 : 0; }

// Without a precision, to_chars writes the shortest text that from_chars reads back as the same
// double, whatever the locale. That is at most 24 characters, so the buffer has room.
std::string doubleText(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Shared by both key forms. A stored text counts only if from_chars uses it up to its last
// character: "1.5x" goes on to the float read instead of giving 1.5.
double readDouble(const std::string& key, double defaultValue) {
    // Leaving here keeps the default a full double; the fallback at the end narrows it to float,
    // which would turn 0.1 into about 0.10000000149.
    if (!PlayerPrefs::hasKey(key)) return defaultValue;
    std::string s = PlayerPrefs::getString(key, "");
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return v;
    // A double written as a float (or by an older build) still reads.
    return PlayerPrefs::getFloat(key, static_cast<float>(defaultValue));
}

// ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 and 2024-04-31 do not.
bool validDate(int y, int m, int d) {
    using namespace std::chrono;
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}
}  // namespace

// ---------------------------------------------------------------- keys

std::string PrefsUtil::LongKey(const std::string& name, const std::string& suffix) {
    // "music" with suffix "root" gives "music.root@" plus the identifier. Changing a separator or
    // the order leaves values already saved under keys that are no longer asked for.
    return name + kLongFirstSeparator + suffix + kLongSecondSeparator + engine::Application::identifier();
}

std::string PrefsUtil::ShortKey(const std::string& name) {
    return name + kShortSeparator + engine::Application::identifier();
}

// ---------------------------------------------------------------- long form

int PrefsUtil::GetSavedInt(const std::string& name, int defaultValue, const std::string& suffix) {
    return PlayerPrefs::getInt(LongKey(name, suffix), defaultValue);
}
void PrefsUtil::SetSavedInt(const std::string& name, int value, const std::string& suffix) {
    PlayerPrefs::setInt(LongKey(name, suffix), value);
    PlayerPrefs::save();
}
bool PrefsUtil::GetSavedBool(const std::string& name, bool defaultValue, const std::string& suffix) {
    return PlayerPrefs::getInt(LongKey(name, suffix), flagValue(defaultValue)) == 1;
}
void PrefsUtil::SetSavedBool(const std::string& name, bool value, const std::string& suffix) {
    PlayerPrefs::setInt(LongKey(name, suffix), flagValue(value));
    PlayerPrefs::save();
}
// Name, suffix and default are all strings, so swapping the last two compiles and quietly reads
// another key.
std::string PrefsUtil::GetSavedString(const std::string& name, const std::string& suffix,
                                      const std::string& defaultValue) {
    return PlayerPrefs::getString(LongKey(name, suffix), defaultValue);
}
void PrefsUtil::SetSavedString(const std::string& name, const std::string& value, const std::string& suffix) {
    PlayerPrefs::setString(LongKey(name, suffix), value);
    PlayerPrefs::save();
}
float PrefsUtil::GetSavedFloat(const std::string& name, float defaultValue, const std::string& suffix) {
    return PlayerPrefs::getFloat(LongKey(name, suffix), defaultValue);
}
void PrefsUtil::SetSavedFloat(const std::string& name, float value, const std::string& suffix) {
    PlayerPrefs::setFloat(LongKey(name, suffix), value);
    PlayerPrefs::save();
}
double PrefsUtil::GetSavedDouble(const std::string& name, double defaultValue, const std::string& suffix) {
    return readDouble(LongKey(name, suffix), defaultValue);
}
bool PrefsUtil::HasSavedKey(const std::string& name, const std::string& suffix) {
    return PlayerPrefs::hasKey(LongKey(name, suffix));
}
// Saved like every other change, so a deleted value stays deleted after a restart.
void PrefsUtil::DeleteSavedKey(const std::string& name, const std::string& suffix) {
    PlayerPrefs::deleteKey(LongKey(name, suffix));
    PlayerPrefs::save();
}

// ---------------------------------------------------------------- short form

bool PrefsUtil::GetSavedFlag(const std::string& name, bool defaultValue) {
    return PlayerPrefs::getInt(ShortKey(name), flagValue(defaultValue)) == 1;
}
void PrefsUtil::SetFlag(const std::string& name, bool value) {
    PlayerPrefs::setInt(ShortKey(name), flagValue(value));
    PlayerPrefs::save();
}
int PrefsUtil::GetInt(const std::string& name, int defaultValue) {
    return PlayerPrefs::getInt(ShortKey(name), defaultValue);
}
void PrefsUtil::SetInt(const std::string& name, int value) {
    PlayerPrefs::setInt(ShortKey(name), value);
    PlayerPrefs::save();
}
float PrefsUtil::GetFloat(const std::string& name, float defaultValue) {
    return PlayerPrefs::getFloat(ShortKey(name), defaultValue);
}
void PrefsUtil::SetFloat(const std::string& name, float value) {
    PlayerPrefs::setFloat(ShortKey(name), value);
    PlayerPrefs::save();
}
double PrefsUtil::GetDouble(const std::string& name, double defaultValue) {
    return readDouble(ShortKey(name), defaultValue);
}
void PrefsUtil::SetDouble(const std::string& name, double value) {
    // Text keeps all the digits; as a float, 1234567.891 would come back as 1234567.875.
    PlayerPrefs::setString(ShortKey(name), doubleText(value));
    PlayerPrefs::save();
}
std::string PrefsUtil::GetString(const std::string& name, const std::string& defaultValue) {
    return PlayerPrefs::getString(ShortKey(name), defaultValue);
}
void PrefsUtil::SetString(const std::string& name, const std::string& value) {
    PlayerPrefs::setString(ShortKey(name), value);
    PlayerPrefs::save();
}
bool PrefsUtil::HasKey(const std::string& name) { return PlayerPrefs::hasKey(ShortKey(name)); }
void PrefsUtil::DeleteKey(const std::string& name) {
    PlayerPrefs::deleteKey(ShortKey(name));
    PlayerPrefs::save();
}

// ---------------------------------------------------------------- reachability

bool PrefsUtil::IsInternetAvailable() { return engine::Application::internetReachable(); }

bool PrefsUtil::IsInternetReachable() const {
    if (engine::Application::internetReachable()) return true;
    engine::log::debug("prefs: the internet cannot be reached");
    return false;
}

// ---------------------------------------------------------------- colours

std::optional<engine::Color> PrefsUtil::ParseHtmlColor(const std::string& colour) {
    // The input is lowered before the comparison, so new names must be in lower case. "green" is
    // the darker 0,128,0; full green is "lime".
    static const struct {
        const char* name;
        engine::Color32 c;
    } kNamed[] = {
        {"red", {255, 0, 0}},       {"cyan", {0, 255, 255}},        {"blue", {0, 0, 255}},
        {"darkblue", {0, 0, 160}},  {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
        {"yellow", {255, 255, 0}},  {"lime", {0, 255, 0}},          {"fuchsia", {255, 0, 255}},
        {"white", {255, 255, 255}}, {"silver", {192, 192, 192}},    {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},  {"black", {0, 0, 0}},           {"orange", {255, 165, 0}},
        {"brown", {165, 42, 42}},   {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},
        {"olive", {128, 128, 0}},   {"navy", {0, 0, 128}},          {"teal", {0, 128, 128}},
        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
    };
    if (colour.empty()) return std::nullopt;
    // Without a leading '#' the text can only be a name: "ff0000" is looked up in the table and
    // gives nullopt.
    if (colour[0] != '#') {
        std::string lower = colour;
        // The unsigned char parameter matters: tolower is undefined for negative values other than
        // EOF, which a plain char may hold for non-ASCII bytes.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        for (auto& n : kNamed)
            if (lower == n.name) return n.c.toColor();
        return std::nullopt;
    }
    std::string hex = colour.substr(1);
    // nibble has no error result, so other characters are turned away first. A lone "#" passes,
    // since all_of holds for an empty range, and is refused by its length below.
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char ch) { return std::isxdigit(ch); })) return std::nullopt;
    auto nibble = [](char ch) {
        return static_cast<int>(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                                                                             : (std::tolower(ch) - 'a' + 10));
    };
    // Alpha starts at 255, so the forms without alpha digits are opaque.
    int ch[4] = {0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        // A single digit stands for itself doubled, and n * 17 equals n * 16 + n: 'f' gives 255,
        // '8' gives 136 (0x88).
        for (size_t i = 0; i < hex.size(); ++i) ch[i] = nibble(hex[i]) * 17;
    } else if (hex.size() == 6 || hex.size() == 8) {
        // "80" gives 8 * 16 + 0 = 128. Six digits fill three channels and leave alpha alone; eight
        // fill it too.
        for (size_t i = 0; i < hex.size() / 2; ++i) ch[i] = nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]);
    } else {
        return std::nullopt;
    }
    return engine::Color32(static_cast<uint8_t>(ch[0]), static_cast<uint8_t>(ch[1]), static_cast<uint8_t>(ch[2]),
                           static_cast<uint8_t>(ch[3]))
        .toColor();
}

bool PrefsUtil::SetTextColor(engine::Text& label, const std::string& colour) {
    auto c = ParseHtmlColor(colour);
    if (!c) return false;
    label.setColor(*c);
    return true;
}

// ---------------------------------------------------------------- dates and times

std::optional<DateTime> PrefsUtil::ParseDateTime(const std::string& text) {
    DateTime t;
    int used = 0;
    // sscanf ignores leftover text, so each layout ends in %n, which stores the number of
    // characters read and is not part of the returned count. "2024-05-06x" yields three numbers
    // but used is 10 against a size of 11, so it is refused.
    auto whole = [&](int n) { return n > 0 && static_cast<size_t>(n) == text.size(); };
    char sep = 0;
    // The layouts are tried in turn. A failed try can leave fields filled: "2024-05-06 10:20" sets
    // hour and minute in the layout with seconds before that one fails, so the branches from the
    // third on first reset t and used.
    bool parsed = false;
    // ISO order, with an optional time.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &used) == 3 && whole(used)) {
        parsed = true;
    } else if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour,
                           &t.minute, &t.second, &used) == 7 &&
               whole(used) && (sep == ' ' || sep == 'T')) {
        parsed = true;
    } else if (t = DateTime{}, used = 0; std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%n", &t.year, &t.month, &t.day,
                                                     &sep, &t.hour, &t.minute, &used) == 6 &&
                                         whole(used) && (sep == ' ' || sep == 'T')) {
        parsed = true;
    } else if (t = DateTime{}, used = 0;
               std::sscanf(text.c_str(), "%2d/%2d/%4d%n", &t.month, &t.day, &t.year, &used) == 3 && whole(used)) {
        parsed = true;
    } else if (t = DateTime{}, used = 0; std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.month, &t.day,
                                                     &t.year, &t.hour, &t.minute, &t.second, &used) == 6 &&
                                         whole(used)) {
        parsed = true;
    } else if (t = DateTime{}, used = 0; std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d%n", &t.month, &t.day, &t.year,
                                                     &t.hour, &t.minute, &used) == 5 &&
                                         whole(used)) {
        parsed = true;
    }
    if (!parsed) return std::nullopt;
    // The scan limits digits, not values, so 13/45/2024 gets this far and is refused here, as an
    // hour of 24 is by the next test.
    if (!validDate(t.year, t.month, t.day)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

DateTime PrefsUtil::LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: May 2024 arrives as 124 and 4.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool PrefsUtil::IsEarlierDay(const std::string& date) { return IsEarlierDay(date, LocalNow()); }

// The time of day plays no part: yesterday 23:59 is earlier at 00:01 today, while any time today
// is not. Taking now as a parameter makes the answer independent of the clock.
bool PrefsUtil::IsEarlierDay(const std::string& date, const DateTime& now) {
    engine::log::debug("prefs: is '" + date + "' an earlier day");
    auto t = ParseDateTime(date);
    if (!t) return false;
    // The whole date decides: a later day of an earlier month is still earlier.
    bool earlier = std::tie(t->year, t->month, t->day) < std::tie(now.year, now.month, now.day);
    if (earlier) engine::log::debug("prefs: '" + date + "' is an earlier day");
    return earlier;
}

int PrefsUtil::SecondsUntil(int hour, int minute, int second) { return SecondsUntil(hour, minute, second, LocalNow()); }

int PrefsUtil::SecondsUntil(int hour, int minute, int second, const DateTime& now) {
    // Differences may be negative one by one; the sum counts. For 12:00:00 at 11:59:30 it is 3600
    // - 3540 - 30 = 30, and the result is 32.
    int count = (hour - now.hour) * 3600 + (minute - now.minute) * 60 + (second - now.second);
    engine::log::debug(engine::str("prefs: ", count, " s until ", hour, ":", minute, ":", second));
    // A time equal to now counts as passed, and nothing wraps to tomorrow. The log line above
    // shows the count before this step, so it can be negative.
    return count <= 0 ? 0 : count + 2;
}

// Works on calendar fields alone, so daylight saving changes are not considered. The month must be
// 1 to 12; a day past the month's end runs on, 31 April counting as 1 May.
DateTime PrefsUtil::AddMinutes(const DateTime& time, float minutes) {
    using namespace std::chrono;
    // A whole number of minutes, cut toward zero; anything not finite adds nothing.
    long long add = std::isfinite(minutes)
                        ? static_cast<long long>(std::clamp(std::trunc(static_cast<double>(minutes)), -1e12, 1e12))
                        : 0;
    sys_days day =
        sys_days{year{time.year} / month{static_cast<unsigned>(time.month)} / static_cast<unsigned>(time.day)};
    // time.second is left out of the sum, so 10:00:59 plus 1 minute gives 10:01:00.
    auto at = day + hours{time.hour} + std::chrono::minutes{time.minute} + std::chrono::minutes{add};
    // floor, not a cast, keeps the time of day from going negative before 1970: 1969-12-31 23:50
    // is -10 minutes, which floors to day -1 with 23:50 left.
    sys_days resultDay = floor<days>(at);
    year_month_day ymd{resultDay};
    hh_mm_ss hms{floor<seconds>(at - resultDay)};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            0};
}

}  // namespace game
