#pragma once
// A local stand-in for the ad-mediation SDK, one per run (a system of the world). It behaves like
// the real thing where the game can tell: a load answers after a delay of real time, with an ad or
// without one; no event is delivered inside the call that caused it (events wait for the start of
// a later frame); a shown ad pays one impression. Its ads are placeholders drawn on the overlay
// canvas (see AdPlaceholder.h).
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "services/AdInfo.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// Editor data of the stand-in (assets/data/ads.json).
struct AdMediationSettings {
    float loadSeconds = 1;      // real time from a load request to its answer
    float rewardedSeconds = 5;  // countdown of a rewarded placeholder before its reward
    std::string networkName = "Placeholder";
    std::array<double, kAdFormatCount> revenue{};  // paid per impression, by AdFormat
};

class AdMediation : public engine::System {
public:
    // Each format's events, with the ad unit first.
    struct Events {
        engine::Action<std::string, AdInfo> OnAdLoadedEvent;
        engine::Action<std::string, AdError> OnAdLoadFailedEvent;
        engine::Action<std::string, AdError, AdInfo> OnAdDisplayFailedEvent;
        engine::Action<std::string, AdInfo> OnAdDisplayedEvent;
        engine::Action<std::string, AdInfo> OnAdClickedEvent;
        engine::Action<std::string, AdInfo> OnAdHiddenEvent;
        engine::Action<std::string, AdInfo> OnAdReceivedRewardEvent;
        engine::Action<std::string, AdInfo> OnAdRevenuePaidEvent;
    };
    enum class FillPolicy { Fill, NoFill };

    explicit AdMediation(engine::World& world);
    ~AdMediation() override;

    // The current world's stand-in (made on first use).
    static AdMediation& current();

    void configure(const AdMediationSettings& settings) { settings_ = settings; }
    const AdMediationSettings& settings() const { return settings_; }
    // How loads answer unless a queued result says otherwise.
    void setFillPolicy(FillPolicy policy) { policy_ = policy; }
    FillPolicy fillPolicy() const { return policy_; }
    // The next load of `format` fills or not; the next show of `format` fails to display.
    void queueLoadResult(AdFormat format, bool fills);
    void queueDisplayFailure(AdFormat format);

    // --- the SDK's calls ---
    void setSdkKey(const std::string& key) { sdkKey_ = key; }
    const std::string& sdkKey() const { return sdkKey_; }
    // Every request is answered by one initialised notification; the work is done once a run.
    void initialize();
    bool isInitialized() const { return initialized_; }
    engine::Action<> OnSdkInitializedEvent;

    Events& events(AdFormat format) { return events_[static_cast<size_t>(format)]; }

    void createBanner(const std::string& adUnitId);
    void setBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    bool bannerShown() const;

    // Interstitial, rewarded and app-open ads.
    void load(AdFormat format, const std::string& adUnitId);
    bool isReady(AdFormat format, const std::string& adUnitId) const;
    void show(AdFormat format, const std::string& adUnitId);

    // --- what the placeholders report ---
    // The shown ad's close button: the ad goes and its hidden event follows.
    void closeShown(AdFormat format);
    // A rewarded placeholder's countdown ran out: its reward event follows.
    void grantReward(const std::string& adUnitId);

    // --- for tests ---
    int loadRequests(AdFormat format) const { return state(format).loadRequests; }
    int shows(AdFormat format) const { return state(format).shows; }
    bool isShowing(AdFormat format) const;
    bool isLoading(AdFormat format) const { return state(format).loading; }

    void preFrame() override;

private:
    struct FormatState {
        std::string unit;  // the unit of the loaded or loading ad
        bool loading = false;
        bool ready = false;
        double answerAt = 0;  // real time the load answers
        std::deque<bool> loadResults;
        int displayFailures = 0;
        int loadRequests = 0;
        int shows = 0;
        engine::Ref<engine::GameObject> placeholder;
    };
    FormatState& state(AdFormat f) { return formats_[static_cast<size_t>(f)]; }
    const FormatState& state(AdFormat f) const { return formats_[static_cast<size_t>(f)]; }
    AdInfo infoFor(AdFormat format, const std::string& unit) const;
    // Delivered at the start of a later frame, in the order asked.
    void post(std::function<void()> event) { queued_.push_back(std::move(event)); }

    engine::World& world_;
    AdMediationSettings settings_;
    FillPolicy policy_ = FillPolicy::Fill;
    std::string sdkKey_;
    bool initialized_ = false;
    std::array<Events, kAdFormatCount> events_;
    std::array<FormatState, kAdFormatCount> formats_;
    std::string bannerUnit_;
    engine::Ref<engine::GameObject> banner_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace game
