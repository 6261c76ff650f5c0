#pragma once
// The analytics SDK as a local stand-in: every call becomes one line of analytics.jsonl in the
// data folder. The dependency check runs on a thread of its own and reports back through the
// main-thread queue; it answers available unless a test sets another answer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/System.h"
#include "services/analytics/AnalyticsJournal.h"
#include "state/AnalyticsFront.h"

namespace engine {
class World;
}

namespace game {

// The SDK's dependency status; 0 is available.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view dependencyStatusName(DependencyStatus status);

class AnalyticsSdk final : public engine::System {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The SDK's standard names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    explicit AnalyticsSdk(engine::World& world);
    // Waits for a check still running.
    ~AnalyticsSdk() override;
    // The stand-in answers within the frame the check started in: its thread has posted the
    // result by the frame's end, so the game hears it at the start of the next frame every run.
    void postUpdate() override { waitForCheck(); }

    // Checks the native dependencies off the main thread; `done` runs on the main thread, at the
    // start of a later frame, with the result.
    void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    // Returns once a started check has posted its result (tests).
    void waitForCheck();

    void setAnalyticsCollectionEnabled(bool enabled);
    void setUserProperty(const std::string& name, const std::string& value);
    void logEvent(const std::string& name);
    void logEvent(const std::string& name, const std::string& parameterName, double value);
    void logEvent(const std::string& name, const std::vector<AnalyticsParameter>& params);

    const AnalyticsJournal& journal() const { return journal_; }

    // What the check answers from now on; nullopt goes back to available (tests).
    static void setCheckAnswer(std::optional<DependencyStatus> answer);

private:
    AnalyticsJournal journal_;
    std::thread checker_;
};

}  // namespace game
