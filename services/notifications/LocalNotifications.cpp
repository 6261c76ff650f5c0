/*
 * Holds the planned notifications in memory and mirrors them to a JSON file. load fills planned_
 * at construction, schedule and the cancel calls change it and mark it dirty, and flush writes the
 * whole list when the mark is set. toPlanned turns a request into the stored form, values writes
 * that form as an array, and fromJson reads it back, so these three have to agree on types and
 * order. With an empty path, or an unreadable file that cannot be moved, the plan still works in
 * memory but is not saved.
 */
#include "services/notifications/LocalNotifications.h"

#include <cctype>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/SetAside.h"
#include "services/notifications/LocalTime.h"

namespace game {

namespace {
std::string iconName(NotificationIcon icon) {
    switch (icon) {
    case NotificationIcon::Bell: return "bell";
    case NotificationIcon::Star: return "star";
    case NotificationIcon::Heart: return "heart";
    }
    return "bell";
}

// Packs the colour as 0xRRGGBB from its r, g and b parts: 255, 128 and 0 give 0xFF8000.
std::uint32_t rgb(engine::Color c) {
    engine::Color32 c8(c);
    return (std::uint32_t{c8.r} << 16) | (std::uint32_t{c8.g} << 8) | std::uint32_t{c8.b};
}

std::filesystem::path planFile(const engine::World& world) {
    // An empty folder stays an empty path; joining the name to it would give a relative file in
    // the working directory.
    std::filesystem::path folder = engine::dataFolder::of(world.config());
    return folder.empty() ? folder : folder / LocalNotifications::kFileName;
}

// One kept notification back from its twelve values; false when they are not what we write.
bool fromJson(const nlohmann::json& j, PlannedNotification& n) {
    if (!j.is_object()) return false;
    auto v = j.find("values");
    auto at = j.find("fireAt");
    if (v == j.end() || !v->is_array() || v->size() != 12 || at == j.end() || !at->is_string()) return false;
    const nlohmann::json& a = *v;
    // Types are checked before the reads below, because nlohmann's conversions throw on a wrong
    // type and one bad entry would then stop the whole load.
    for (int i : {0, 1, 5, 6, 7, 10})
        if (!a[i].is_number_integer()) return false;
    for (int i : {2, 3, 4, 8, 9, 11})
        if (!a[i].is_string()) return false;
    n.id = a[0].get<int>();
    n.delayMs = a[1].get<std::int64_t>();
    n.title = a[2];
    n.message = a[3];
    n.ticker = a[4];
    n.sound = a[5];
    n.vibrate = a[6];
    n.light = a[7];
    n.largeIcon = a[8];
    n.smallIcon = a[9];
    n.smallIconColor = a[10].get<std::uint32_t>();
    n.channel = a[11];
    n.fireAt = *at;
    return true;
}
}  // namespace

// fromJson reads these by position, so moving a value here without moving its index there makes
// saved plans unreadable or mixes up fields.
nlohmann::json PlannedNotification::values() const {
    return nlohmann::json::array(
        {id, delayMs, title, message, ticker, sound, vibrate, light, largeIcon, smallIcon, smallIconColor, channel});
}

PlannedNotification LocalNotifications::toPlanned(const NotificationRequest& r) {
    PlannedNotification n;
    n.id = r.id;
    // Milliseconds truncated toward zero, computed in double so 1.9999 s stays 1999 ms.
    n.delayMs = static_cast<std::int64_t>(std::trunc(static_cast<double>(r.delaySeconds) * 1000.0));
    n.title = r.title;
    n.message = r.message;
    n.ticker = r.ticker;
    n.sound = r.sound ? 1 : 0;
    n.vibrate = r.vibrate ? 1 : 0;
    n.light = r.light ? 1 : 0;
    n.largeIcon = r.largeIcon;
    n.smallIcon = std::string(kSmallIconPrefix) + iconName(r.smallIcon);
    n.smallIconColor = rgb(r.smallIconColor);
    n.channel = kChannel;
    // The second nearest to when it fires (a float delay of weeks is only good to a quarter second).
    auto fire = localTime::now() + std::chrono::milliseconds(n.delayMs) + std::chrono::milliseconds(500);
    // isoText drops the fraction, so the added 500 ms make it round: 10:00:00.6 becomes 10:00:01.1
    // and is kept as 10:00:01.
    n.fireAt = localTime::isoText(fire);
    return n;
}

LocalNotifications::LocalNotifications(engine::World& world) : LocalNotifications(planFile(world)) {}

// The writer comes first: it removes what a write killed half-way left behind.
LocalNotifications::LocalNotifications(std::filesystem::path file) : file_(std::move(file)), writer_(file_) { load(); }

LocalNotifications::~LocalNotifications() { flush(); }

// The pointer leads into planned_ and may dangle after the next schedule, cancel or cancelAll.
const PlannedNotification* LocalNotifications::find(int id) const {
    for (const auto& n : planned_)
        if (n.id == id) return &n;
    return nullptr;
}

int LocalNotifications::schedule(const NotificationRequest& request) {
    PlannedNotification n = toPlanned(request);
    bool replaced = false;
    for (auto& old : planned_)
        if (old.id == n.id) {
            old = n;
            replaced = true;
            break;
        }
    if (!replaced) planned_.push_back(std::move(n));
    dirty_ = true;
    return request.id;
}

void LocalNotifications::cancel(int id) {
    auto before = planned_.size();
    std::erase_if(planned_, [id](const PlannedNotification& n) { return n.id == id; });
    if (planned_.size() != before) dirty_ = true;
}

void LocalNotifications::cancelAll() {
    if (planned_.empty()) return;
    planned_.clear();
    dirty_ = true;
}

void LocalNotifications::load() {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and goes on to
    // the read instead of passing for a first run.
    if (file_.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
    std::string error;
    auto bytes = engine::regularFile::read(file_, error, kMaxFileBytes);
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object test like
    // the null used when the read failed.
    nlohmann::json doc = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    auto list = doc.is_object() ? doc.find("notifications") : doc.end();
    if (!bytes || !doc.is_object() || list == doc.end() || !list->is_array()) {
        if (bytes) error = "not a notification plan";
        std::string why;
        if (auto aside = engine::setAside(file_, why)) {
            engine::log::error("notifications: " + file_.string() + " is unreadable (" + error + "); set aside as " +
                               aside->string() + ", starting with no notifications planned");
        } else {
            blocked_ = true;
            engine::log::error("notifications: " + file_.string() + " is unreadable (" + error +
                               ") and cannot be moved aside (" + why +
                               "); starting with no notifications planned, none are saved this run");
        }
        return;
    }
    size_t dropped = 0;
    for (const auto& j : *list) {
        PlannedNotification n;
        // Dropping does not set dirty_, so the bad entry stays in the file until a later change
        // rewrites it.
        if (fromJson(j, n)) planned_.push_back(std::move(n));
        else ++dropped;
    }
    if (dropped)
        engine::log::error(file_.string() + ": " + std::to_string(dropped) +
                           (dropped == 1 ? " planned notification is" : " planned notifications are") +
                           " unreadable and dropped");
}

void LocalNotifications::flush() {
    if (!dirty_) return;
    // A failed write is said once; the next change tries again.
    dirty_ = false;
    if (file_.empty() || blocked_) return;
    nlohmann::json doc;
    // Set first so that an empty plan is saved as [], since load rejects a file without the array.
    doc["notifications"] = nlohmann::json::array();
    for (const auto& n : planned_) doc["notifications"].push_back({{"fireAt", n.fireAt}, {"values", n.values()}});
    std::string error;
    // Invalid UTF-8 in a text is replaced; the strict handler would throw, and flush also runs in
    // the destructor.
    if (!writer_.write(doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error))
        engine::log::error("notifications: cannot save " + file_.string() + ": " + error);
}

}  // namespace game
