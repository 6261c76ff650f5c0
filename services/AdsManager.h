#pragma once
// The one door through which the game asks for ads: it starts the mediation SDK, keeps a hidden
// banner, shows interstitials behind the root object's switches, shows rewarded videos behind a
// waiting overlay and answers the caller's callback, and reports every paid impression as an
// ad-revenue record and an ad-impression event. Made once a run (by the start-up scene) and kept.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "services/AdInfo.h"
#include "services/analytics/HandleFireBase.h"
#include "state/AdsFront.h"
#include "state/Singleton.h"

namespace game {

class AdMediation;
class RootManager;

class AdsManager : public PersistentSingleton<AdsManager>, public IAdsFront {
public:
    static constexpr const char* kTypeName = "AdsManager";

    static constexpr const char* Max_banner = "placeholder-banner";
    static constexpr const char* Max_Instertitial = "placeholder-interstitial";
    static constexpr const char* Max_VideoReward = "placeholder-rewarded";

    // Event names of an interstitial close and of a granted reward.
    static constexpr const char* kInterstitialEvent = HandleFireBase::INTERSTITIAL_ADS;
    static constexpr const char* kRewardEvent = HandleFireBase::REWARD_ADS;
    // The ad-impression event and its six parameters, in order.
    static constexpr const char* kAdImpressionEvent = "ad_impression";
    static constexpr const char* kParamPlatform = "ad_platform";
    static constexpr const char* kParamSource = "ad_source";
    static constexpr const char* kParamUnitName = "ad_unit_name";
    static constexpr const char* kParamFormat = "ad_format";
    static constexpr const char* kParamValue = "value";
    static constexpr const char* kParamCurrency = "currency";
    // The mediation platform's name in revenue records and impression events, and the currency.
    static constexpr const char* kMediationPlatform = "placeholder_mediation";
    static constexpr const char* kCurrency = "USD";

    // How long a rewarded video is waited for, in seconds of real time.
    static constexpr double kRewardWaitSeconds = 5;
    // How long the "No video available" notice stays, in seconds of real time.
    static constexpr double kNoVideoSeconds = 2;
    // The resume overlay's wait before its interstitial, in seconds of game time.
    static constexpr double kResumeDelay = 0.5;

    using ObjectRef = engine::Ref<engine::GameObject>;

    std::string SdkKey;  // editor value: empty, there is no real key
    ObjectRef _loadingAds;
    int countLoadIntertitical = 0;
    // The wait showed a rewarded video (or a reward came); a separate flag says the reward came.
    bool watchVideoSucc = false;
    bool rewardGranted = false;
    engine::RoutineHandle _timerOutVideoReward;
    std::function<void(bool)> onComplete;
    engine::Ref<engine::Button> btn_X_ads;
    ObjectRef loadAd_ResumeApp;
    engine::RoutineHandle loadingResumeApp;
    ObjectRef panelNoVideo;  // the "No video available" notice

    // --- IAdsFront ---
    void showIntertital() override;
    void ShowVideoReward(std::function<void(bool)> onResult) override;
    void LoadRewardedAd() override;
    void LoadInter() override;

    bool isAvableVideo() const;
    void showBanner();
    void HideBanner();
    void showIntertitialFocus();
    void Analytics_SendEvent_ViewAds(const AdInfo& info);

    void start() override;
    void onApplicationFocus(bool focused) override;

private:
    void destructionStep() override;
    AdMediation& sdk() const;
    RootManager* root() const;

    void LoadInterstitialAd();
    void TrackAdRevenue(const AdInfo& info);
    void OnSdkInitialized();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void CancelRewardedWait();
    void OnCloseLoadingClicked();
    // Runs the stored callback once with `result` and forgets it.
    void answer(bool result);
    void showNoVideo();
    void showLoading(bool on);

    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const AdError& error);
    void OnInterstitialDisplayFailed(const AdError& error);
    void OnInterstitialHidden();
    void OnRewardedDisplayFailed(const AdError& error);
    void OnRewardedDisplayed();
    void OnRewardedHidden();
    void OnRewardedReceivedReward();
    void onPaid(const AdInfo& info);

    engine::Routine WaitRewardedReady();
    engine::Routine AfterRewardedClosed(unsigned request);
    engine::Routine ShowResumeInterstitial();
    engine::Routine HideNoVideo(double until);
    void stopWait();

    bool sdkSetUp_ = false;  // the handlers are subscribed once, however often the SDK says it is ready
    unsigned request_ = 0;   // counts ShowVideoReward calls, so a close drops only its own callback
    engine::RoutineHandle noVideo_;
};

}  // namespace game
