/*
 * Loads a notification plan from JSON, refusing it at the first bad field. The whole plan is sized
 * against the limit first, then each day's entries pass through readTime, which parses them, and
 * checkTime, which applies the rules on hours and texts. A Reader carries the file path and the
 * caller's error string through these steps, so a failure at any depth names its field. The plan
 * is built in a local and reaches the caller only once it has passed.
 */
#include "services/notifications/NotificationData.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "state/JsonFile.h"

namespace game {

namespace {
struct Reader {
    const std::string& path;
    std::string& error;

    // Returns false so a check can set the error and leave in one return statement.
    bool fail(const std::string& field, const std::string& why) {
        error = path + ": field '" + field + "' " + why;
        return false;
    }
    bool integer(const nlohmann::json& j, const char* key, const std::string& at, int& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer()) return fail(at + key, "is missing or not a whole number");
        // Read as 64 bits first, so 3000000000 meets the range check instead of wrapping in an
        // int.
        auto v = it->get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return fail(at + key, "is out of range");
        out = static_cast<int>(v);
        return true;
    }
    bool texts(const nlohmann::json& j, const char* key, const std::string& at, std::vector<std::string>& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) return fail(at + key, "is missing or not a list");
        for (const auto& t : *it) {
            if (!t.is_string()) return fail(at + key, "holds an entry that is not a text");
            // Counts bytes, not characters: in UTF-8 an accented letter takes two. 500 bytes pass,
            // 501 fail.
            if (t.get_ref<const std::string&>().size() > kMaxNotificationTextBytes)
                return fail(at + key, "holds a text over " + std::to_string(kMaxNotificationTextBytes) + " bytes");
            out.push_back(t.get<std::string>());
        }
        return true;
    }
    bool list(const nlohmann::json& j, const char* key, const std::string& at, const nlohmann::json*& out) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array()) return fail(at + key, "is missing or not a list");
        // Points into the parsed document, which must outlive the pointer.
        out = &*it;
        return true;
    }
};

bool readTime(Reader& rd, const nlohmann::json& j, const std::string& at, NotificationTime& t) {
    // The prefix ends in a dot for joining field names; the dot is cut when the entry itself is at
    // fault.
    if (!j.is_object()) return rd.fail(at.substr(0, at.size() - 1), "is not an object");
    return rd.integer(j, "timePush", at, t.timePush) && rd.texts(j, "list_Title", at, t.list_Title) &&
           rd.texts(j, "list_StrInfor", at, t.list_StrInfor);
}

// In a one-day plan, day 0 is also the last day, so both flags are set and its hours must lie
// within 0 to 23.
bool checkTime(Reader& rd, const NotificationTime& t, const std::string& at, bool hourOfDay, bool hoursAfter) {
    if (t.list_StrInfor.empty()) return rd.fail(at + "list_StrInfor", "holds no message");
    // Spare titles are fine, but each message index needs a title: 3 messages with 2 titles fail,
    // 2 with 3 pass.
    if (t.list_Title.size() < t.list_StrInfor.size())
        return rd.fail(at + "list_Title", "holds fewer titles than list_StrInfor has messages");
    if (hourOfDay && (t.timePush < 0 || t.timePush > 23))
        return rd.fail(at + "timePush", "is " + std::to_string(t.timePush) + ", not an hour of the day (0 to 23)");
    if (hoursAfter && t.timePush < 0) return rd.fail(at + "timePush", "is negative");
    return true;
}
}  // namespace

bool loadNotificationData(NotificationData& out, const std::string& path, std::string& error) {
    // Emptied up front, so every failing return below leaves it empty.
    out = {};
    nlohmann::json doc;
    if (!readJsonObject(path, doc, error)) return false;
    Reader rd{path, error};
    const nlohmann::json* days = nullptr;
    if (!rd.list(doc, "list_NotificationDays", "", days)) return false;
    if (days->empty()) return rd.fail("list_NotificationDays", "holds no plan day");

    // Counted before anything is read, so an oversized plan costs nothing more.
    auto timesOf = [](const nlohmann::json& day) -> size_t {
        // A malformed day counts as zero here; the loop below reports it with its exact field.
        if (!day.is_object()) return 0;
        auto t = day.find("list_Times");
        return t != day.end() && t->is_array() ? t->size() : 0;
    };
    // The last day counts once for itself and 15 times for the repeat: days of 2, 3 and 1 times
    // give 15 + 6 = 21. back() relies on the empty check above.
    size_t notifications = static_cast<size_t>(kPlanRepeatDays) * timesOf(days->back());
    for (const auto& dj : *days) notifications += timesOf(dj);
    if (notifications > kMaxPlanNotifications)
        return rd.fail("list_NotificationDays", "plans " + std::to_string(notifications) + " notifications, over " +
                                                    std::to_string(kMaxPlanNotifications));

    NotificationData data;
    const size_t last = days->size() - 1;
    for (size_t i = 0; i < days->size(); ++i) {
        const nlohmann::json& dj = (*days)[i];
        const std::string at = "list_NotificationDays[" + std::to_string(i) + "].";
        if (!dj.is_object()) return rd.fail(at.substr(0, at.size() - 1), "is not an object");
        NotificationDay day;
        const nlohmann::json* times = nullptr;
        if (!rd.integer(dj, "id", at, day.id) || !rd.list(dj, "list_Times", at, times)) return false;
        for (size_t l = 0; l < times->size(); ++l) {
            const std::string tat = at + "list_Times[" + std::to_string(l) + "].";
            NotificationTime t;
            // Day 0's entries count hours from the launch; the last day's also feed the repeat.
            if (!readTime(rd, (*times)[l], tat, t) || !checkTime(rd, t, tat, i > 0 || i == last, i == 0)) return false;
            day.list_Times.push_back(std::move(t));
        }
        data.list_NotificationDays.push_back(std::move(day));
    }
    out = std::move(data);
    return true;
}

}  // namespace game
