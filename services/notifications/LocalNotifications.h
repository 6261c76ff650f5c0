#pragma once
// The local-notification plug-in as a stand-in: what would go to the phone is kept in
// notifications.json in the data folder. Changes are gathered and the file is rewritten atomically
// once, at the end of the frame they were made in (a whole plan is one write), and when the
// stand-in goes. Each planned notification is the twelve values the plug-in hands to the system,
// in their order, with the local time it would fire at. Scheduling an id already planned replaces
// it, as a phone does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
class World;
}

namespace game {

// Small icon kinds of the plug-in; the first is the bell.
enum class NotificationIcon { Bell, Star, Heart };

struct NotificationRequest {
    int id = 0;
    float delaySeconds = 0;
    std::string title, message, ticker;
    bool sound = true, vibrate = true, light = true;
    NotificationIcon smallIcon = NotificationIcon::Bell;
    engine::Color smallIconColor = engine::Color::white();
    std::string largeIcon;
};

// One notification as handed to the system.
struct PlannedNotification {
    int id = 0;
    std::int64_t delayMs = 0;
    std::string title, message, ticker;
    int sound = 1, vibrate = 1, light = 1;
    std::string largeIcon, smallIcon;
    std::uint32_t smallIconColor = 0;
    std::string channel;
    std::string fireAt;  // local ISO-8601 text, to the second

    // The twelve values, in the order the system takes them.
    nlohmann::json values() const;
};

class LocalNotifications final : public engine::System {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr const char* kSmallIconPrefix = "notify_icon_";
    // The plug-in's own twelfth value: the channel its notifications go to.
    static constexpr const char* kChannel = "ragfield_reminders";

    // A plan far larger than any the data allows (see NotificationData) is not ours.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // Reads the plan kept from earlier runs. A file that cannot be read (not JSON, too large, a
    // folder or FIFO) is set aside as notifications.json.corrupt-<time> with one error, and the
    // plan starts empty; when it cannot be moved, nothing is saved this run.
    explicit LocalNotifications(engine::World& world);
    // An empty path keeps the plan in memory only.
    explicit LocalNotifications(std::filesystem::path file);
    ~LocalNotifications() override;

    // Returns the request's id.
    int schedule(const NotificationRequest& request);
    void cancel(int id);
    void cancelAll();

    const std::vector<PlannedNotification>& planned() const { return planned_; }
    const PlannedNotification* find(int id) const;
    const std::filesystem::path& file() const { return file_; }

    // Writes the changes not yet saved (one error when they cannot be).
    void flush();
    void postUpdate() override { flush(); }

    static PlannedNotification toPlanned(const NotificationRequest& request);

private:
    void load();

    std::filesystem::path file_;
    engine::AtomicFile writer_;
    std::vector<PlannedNotification> planned_;
    bool dirty_ = false;
    bool blocked_ = false;  // the unreadable file could not be moved aside: it is never overwritten
};

}  // namespace game
