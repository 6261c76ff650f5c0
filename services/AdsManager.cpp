/*
 * Starts the mediation SDK and, once it reports ready, subscribes to the banner, interstitial and
 * rewarded events and asks for the first ad of each kind. Show requests test the root object's
 * switches and the ad's readiness; the SDK's events then carry the flow on, reloading, resuming
 * the game and reporting revenue. A rewarded request keeps its callback in onComplete, and a
 * coroutine polls for a video behind the loading overlay when none is ready. The time scale and
 * the root's isShowAoA flag are shared with the rest of the game.
 */
#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "services/AdMediation.h"
#include "services/Attribution.h"
#include "state/AnalyticsFront.h"
#include "state/GameController.h"
#include "state/PrefsUtil.h"
#include "state/RootManager.h"

namespace game {

namespace {
// Does nothing when the referenced object is gone, so callers need not test their overlays first.
void setShown(const AdsManager::ObjectRef& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->setActive(on);
}
}  // namespace

AdMediation& AdsManager::sdk() const { return world().system<AdMediation>(); }
RootManager* AdsManager::root() const { return RootManager::Instance(); }

void AdsManager::start() {
    countLoadIntertitical = 0;
    AdMediation& s = sdk();
    // Subscribed before initialize(), so a ready event raised during that call is not missed.
    s.OnSdkInitializedEvent.add(*this, [this] { OnSdkInitialized(); });
    s.setSdkKey(SdkKey);
    s.initialize();
    if (engine::Button* x = btn_X_ads.get()) x->onClick.add(*this, [this] { OnCloseLoadingClicked(); });
}

void AdsManager::destructionStep() {
    // The overlays live on the overlay canvas; they go with their manager.
    for (ObjectRef* o : {&_loadingAds, &loadAd_ResumeApp, &panelNoVideo})
        if (engine::GameObject* go = o->get()) engine::destroy(go);
}

void AdsManager::OnSdkInitialized() {
    engine::log::debug("ads: SDK initialised");
    // Without this test a repeated ready event would run all three set-ups again, with further
    // subscriptions, another createBanner and new load requests.
    if (sdkSetUp_) return;
    sdkSetUp_ = true;
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsManager::InitializeBannerAds() {
    auto& e = sdk().events(AdFormat::Banner);
    e.OnAdLoadedEvent.add(*this, [](std::string, AdInfo) { engine::log::debug("ads: banner loaded"); });
    e.OnAdLoadFailedEvent.add(*this, [](std::string, AdError err) {
        engine::log::debug(std::string("ads: banner load failed: ") + adErrorName(err.code));
    });
    e.OnAdClickedEvent.add(*this, [](std::string, AdInfo) { engine::log::debug("ads: banner clicked"); });
    e.OnAdRevenuePaidEvent.add(*this, [this](std::string, AdInfo info) {
        engine::log::debug("ads: banner revenue paid");
        onPaid(info);
    });
    sdk().createBanner(Max_banner);
    sdk().setBannerBackgroundColor(Max_banner, engine::Color::black());
}

void AdsManager::InitializeInterstitialAds() {
    auto& e = sdk().events(AdFormat::Interstitial);
    e.OnAdLoadedEvent.add(*this, [this](std::string, AdInfo) { OnInterstitialLoaded(); });
    e.OnAdLoadFailedEvent.add(*this, [this](std::string, AdError err) { OnInterstitialLoadFailed(err); });
    e.OnAdDisplayFailedEvent.add(*this, [this](std::string, AdError err, AdInfo) { OnInterstitialDisplayFailed(err); });
    e.OnAdHiddenEvent.add(*this, [this](std::string, AdInfo) { OnInterstitialHidden(); });
    e.OnAdRevenuePaidEvent.add(*this, [this](std::string, AdInfo info) { onPaid(info); });
    // Loading comes after the subscriptions, so the outcome of this first load already reaches the
    // handlers above.
    LoadInterstitialAd();
}

void AdsManager::InitializeRewardedAds() {
    auto& e = sdk().events(AdFormat::Rewarded);
    e.OnAdLoadedEvent.add(*this, [](std::string, AdInfo) { engine::log::debug("ads: rewarded video loaded"); });
    e.OnAdLoadFailedEvent.add(*this, [](std::string, AdError) {});  // no retry
    e.OnAdDisplayFailedEvent.add(*this, [this](std::string, AdError err, AdInfo) { OnRewardedDisplayFailed(err); });
    e.OnAdDisplayedEvent.add(*this, [this](std::string, AdInfo) { OnRewardedDisplayed(); });
    e.OnAdClickedEvent.add(*this, [](std::string, AdInfo) { engine::log::debug("ads: rewarded video clicked"); });
    e.OnAdHiddenEvent.add(*this, [this](std::string, AdInfo) { OnRewardedHidden(); });
    e.OnAdReceivedRewardEvent.add(*this, [this](std::string, AdInfo) { OnRewardedReceivedReward(); });
    e.OnAdRevenuePaidEvent.add(*this, [this](std::string, AdInfo info) {
        engine::log::debug("ads: rewarded revenue paid");
        onPaid(info);
    });
    LoadRewardedAd();
}

// ---------------------------------------------------------------- interstitial

void AdsManager::LoadInterstitialAd() { sdk().load(AdFormat::Interstitial, Max_Instertitial); }
void AdsManager::LoadInter() { LoadInterstitialAd(); }

// Readiness is tested before isCapInter, so a call made while the cap forbids a show still
// requests an ad if none is loaded.
void AdsManager::showIntertital() {
    RootManager* r = root();
    if (!r || !r->isShowAds) return;
    if (!sdk().isReady(AdFormat::Interstitial, Max_Instertitial)) {
        LoadInterstitialAd();
        return;
    }
    if (!r->isCapInter) return;
    // Stops game time while the ad is up. OnInterstitialHidden and OnInterstitialDisplayFailed set
    // the scale back to 1 and isShowAoA back to true; a new way out of the show must do both as
    // well.
    world().setTimeScale(0);
    r->isShowAoA = false;
    sdk().show(AdFormat::Interstitial, Max_Instertitial);
}

void AdsManager::OnInterstitialLoaded() { countLoadIntertitical = 0; }

void AdsManager::OnInterstitialLoadFailed(const AdError& error) {
    engine::log::debug(std::string("ads: interstitial load failed: ") + adErrorName(error.code));
    ++countLoadIntertitical;
    // Allows one retry in a row: the first failure makes the count 1 and loads again, the second
    // makes it 2 and stops. A successful load resets the count to 0, and a later showIntertital
    // can still ask for an ad.
    if (countLoadIntertitical <= 1) LoadInterstitialAd();
}

void AdsManager::OnInterstitialDisplayFailed(const AdError& error) {
    // The show stopped the game and blocked app-open ads; nothing will close, so undo both here.
    engine::log::error(std::string("ads: interstitial display failed: ") + adErrorName(error.code));
    world().setTimeScale(1);
    if (RootManager* r = root()) r->isShowAoA = true;
    LoadInterstitialAd();
}

// Also runs after the interstitial of a resume, which uses the same ad unit but does not stop the
// time; setting the scale to 1 is then simply repeated. No new ad is requested here:
// showIntertital and showIntertitialFocus load one when they find none ready.
void AdsManager::OnInterstitialHidden() {
    if (GameController* gc = GameController::Instance()) gc->CappingInter();
    if (RootManager* r = root()) r->isShowAoA = true;
    world().setTimeScale(1);
    if (IAnalyticsFront* a = analyticsFront()) a->LogEventWithString(kInterstitialEvent);
}

// ---------------------------------------------------------------- rewarded

bool AdsManager::isAvableVideo() const { return sdk().isReady(AdFormat::Rewarded, Max_VideoReward); }
void AdsManager::LoadRewardedAd() { sdk().load(AdFormat::Rewarded, Max_VideoReward); }

void AdsManager::answer(bool result) {
    if (!onComplete) return;
    // The callback is moved out and the member cleared before the call, so a callback that asks
    // for another video can store a new one without it being wiped on return. The explicit null is
    // needed because a moved-from std::function has an unspecified value.
    auto fn = std::move(onComplete);
    onComplete = nullptr;
    engine::events::emit(result ? "ad result true" : "ad result false");
    fn(result);
}

void AdsManager::showLoading(bool on) { setShown(_loadingAds, on); }

// Can be called with no wait running; clearing the handle keeps a later call from stopping the
// same routine twice.
void AdsManager::stopWait() {
    if (_timerOutVideoReward) stopRoutine(_timerOutVideoReward);
    _timerOutVideoReward = {};
}

// With ads off the answer is true at once; offline it is false, with the notice. Otherwise a ready
// video is shown directly, or the overlay goes up and WaitRewardedReady takes over. The callback
// may also get no answer: it is dropped when the video closes without a reward, fails to display,
// or the player closes the overlay.
void AdsManager::ShowVideoReward(std::function<void(bool)> onResult) {
    RootManager* r = root();
    // Counted before any early return, so even a request answered at once makes an older close see
    // that its number is out of date.
    ++request_;
    // Ads off: the reward is simply given, or the reward kinds could never unlock.
    if (!r || !r->isShowAds) {
        onComplete = std::move(onResult);
        answer(true);
        return;
    }
    engine::log::debug("ads: rewarded video asked for");
    onComplete = std::move(onResult);  // a callback still waiting is superseded, never called
    rewardGranted = false;
    if (!PrefsUtil::IsInternetAvailable()) {
        answer(false);
        showNoVideo();
        return;
    }
    r->isShowAoA = false;
    // Ends the wait of an earlier request; two waits running together could each show a video.
    stopWait();
    if (isAvableVideo()) {
        showLoading(false);
        sdk().show(AdFormat::Rewarded, Max_VideoReward);
        return;
    }
    showLoading(true);
    _timerOutVideoReward = startRoutine(WaitRewardedReady());
}

engine::Routine AdsManager::WaitRewardedReady() {
    LoadRewardedAd();
    watchVideoSucc = false;
    // Real time, so the wait is as long at any frame rate and while the game is stopped.
    const double until = world().realtime() + kRewardWaitSeconds;
    for (;;) {
        engine::log::debug(engine::str("ads: waiting for a rewarded video, ", until - world().realtime(), " s left"));
        // The frame passes before the first test, so startRoutine has returned and its handle is
        // stored by the time the code below clears it.
        co_await engine::nextFrame();
        if (isAvableVideo()) {
            // Shown by the wait, also in its last step: no false follows.
            watchVideoSucc = true;
            // Cleared before show(), so an event handler that calls stopWait() finds no wait and
            // cannot stop this routine halfway.
            _timerOutVideoReward = {};
            sdk().show(AdFormat::Rewarded, Max_VideoReward);
            showLoading(false);
            co_return;
        }
        // The small tolerance absorbs rounding in the clock. With a wait begun at 10 s the limit
        // is 15 s: a frame at 14.98 goes round again, one at 15.00 tests for a video once more
        // above and then leaves the loop.
        if (world().realtime() + 1e-9 >= until) break;
    }
    // The handle is cleared and the overlay hidden before the callback runs. A callback that asks
    // again would otherwise stop this routine through stopWait(), and its new overlay would be
    // hidden here.
    _timerOutVideoReward = {};
    showLoading(false);
    watchVideoSucc = false;
    answer(false);
    showNoVideo();
}

void AdsManager::OnRewardedReceivedReward() {
    engine::log::debug("ads: reward granted");
    // Tells AfterRewardedClosed that this video earned its reward, so the close does not count as
    // an abandoned one.
    rewardGranted = true;
    answer(true);
    watchVideoSucc = true;
    showLoading(false);
    stopWait();
    LoadRewardedAd();
    if (IAnalyticsFront* a = analyticsFront()) a->LogEventWithString(kRewardEvent);
}

void AdsManager::OnRewardedHidden() {
    engine::log::debug("ads: rewarded video closed");
    showLoading(false);
    if (RootManager* r = root()) r->isShowAoA = true;
    // The current request number is passed by value, so the routine can tell a frame later whether
    // a newer request has come in.
    startRoutine(AfterRewardedClosed(request_));
}

engine::Routine AdsManager::AfterRewardedClosed(unsigned request) {
    // The one-frame delay lets a reward event that arrives just after the close still find its
    // callback. For example, if request 3 closes unrewarded and request_ is still 3 afterwards,
    // the callback is dropped; if the game has asked again, request_ is 4 and the new callback
    // stays.
    co_await engine::nextFrame();
    LoadRewardedAd();
    // Closed without a reward: the callback is dropped, unless a newer request owns it.
    if (request == request_ && !rewardGranted) onComplete = nullptr;
    watchVideoSucc = false;
    rewardGranted = false;
    stopWait();
}

void AdsManager::OnRewardedDisplayFailed(const AdError& error) {
    engine::log::error(std::string("ads: rewarded video display failed: ") + adErrorName(error.code));
    onComplete = nullptr;
    showLoading(false);
    LoadRewardedAd();
}

void AdsManager::OnRewardedDisplayed() {
    engine::log::debug("ads: rewarded video displayed");
    showLoading(false);
}

void AdsManager::OnCloseLoadingClicked() {
    engine::GameObject* overlay = _loadingAds.get();
    // A click counts only while the overlay is visible, so a stray one cannot drop the callback of
    // a video already on screen.
    if (!overlay || !overlay->activeInHierarchy()) return;
    CancelRewardedWait();
    // Closing the overlay withdraws the request: the callback is forgotten, not called with false.
    onComplete = nullptr;
    showLoading(false);
}

void AdsManager::CancelRewardedWait() {
    watchVideoSucc = false;
    stopWait();
    engine::log::debug("ads: the wait for a rewarded video was cancelled");
}

void AdsManager::showNoVideo() {
    engine::GameObject* notice = panelNoVideo.get();
    if (!notice) return;
    // Shown afresh, so its event line comes each time.
    notice->setActive(false);
    notice->setActive(true);
    // The older timer must go, or it would hide the renewed notice early: shown at 10 s and again
    // at 11 s, the notice would vanish at 12 s instead of 13 s.
    if (noVideo_) stopRoutine(noVideo_);
    noVideo_ = startRoutine(HideNoVideo(world().realtime() + kNoVideoSeconds));
}

engine::Routine AdsManager::HideNoVideo(double until) {
    while (world().realtime() + 1e-9 < until) co_await engine::nextFrame();
    // Cleared so that the next showNoVideo does not try to stop a routine that has ended.
    noVideo_ = {};
    setShown(panelNoVideo, false);
}

// ---------------------------------------------------------------- revenue

void AdsManager::onPaid(const AdInfo& info) {
    // The two reports are independent: the revenue record is handed over even when there is no
    // analytics front to take the event.
    TrackAdRevenue(info);
    Analytics_SendEvent_ViewAds(info);
}

void AdsManager::TrackAdRevenue(const AdInfo& info) {
    AdRevenueRecord record;
    record.source = kMediationPlatform;
    record.revenue = info.revenue;
    record.currency = kCurrency;
    record.network = info.networkName;
    record.adUnit = info.adUnitId;
    record.placement = info.placement;
    world().system<Attribution>().trackAdRevenue(record);
}

void AdsManager::Analytics_SendEvent_ViewAds(const AdInfo& info) {
    IAnalyticsFront* a = analyticsFront();
    if (!a) return;
    a->LogEventWithParameters(kAdImpressionEvent, {
                                                      {kParamPlatform, std::string(kMediationPlatform)},
                                                      {kParamSource, info.networkName},
                                                      {kParamUnitName, info.adUnitId},
                                                      {kParamFormat, info.adFormat},
                                                      {kParamValue, info.revenue},
                                                      {kParamCurrency, std::string(kCurrency)},
                                                  });
}

// ---------------------------------------------------------------- banner and focus

void AdsManager::onApplicationFocus(bool focused) {
    // Acts only when focus comes back, and only on Android.
    if (!focused || engine::Application::platformName() != "Android") return;
    engine::log::error("ads: focus regained");
    showBanner();
}

void AdsManager::showBanner() {
    RootManager* r = root();
    if (!r || !r->isShowAds || PrefsUtil::IsInternetAvailable()) return;
    sdk().hideBanner(Max_banner);
}

void AdsManager::HideBanner() {
    RootManager* r = root();
    if (r && r->isShowAds) sdk().hideBanner(Max_banner);
}

// ---------------------------------------------------------------- resume

void AdsManager::showIntertitialFocus() {
    // Hidden first, so the early returns below leave no overlay standing from an earlier resume.
    setShown(loadAd_ResumeApp, false);
    if (!PrefsUtil::IsInternetAvailable()) return;
    if (sdk().isReady(AdFormat::Interstitial, Max_Instertitial)) {
        // A second resume within the delay restarts it, so only one routine is left to show the
        // interstitial.
        if (loadingResumeApp) stopRoutine(loadingResumeApp);
        setShown(loadAd_ResumeApp, true);
        loadingResumeApp = startRoutine(ShowResumeInterstitial());
        return;
    }
    engine::log::debug("ads: no interstitial ready for the resume");
    LoadInterstitialAd();
}

engine::Routine AdsManager::ShowResumeInterstitial() {
    co_await engine::wait(kResumeDelay);
    // The delay is over and nothing is left to cancel; a later resume must not stop this routine
    // through an old handle.
    loadingResumeApp = {};
    // The interstitial whose readiness was tested is the one shown; the overlay hides either way.
    if (sdk().isReady(AdFormat::Interstitial, Max_Instertitial)) sdk().show(AdFormat::Interstitial, Max_Instertitial);
    setShown(loadAd_ResumeApp, false);
}

}  // namespace game
