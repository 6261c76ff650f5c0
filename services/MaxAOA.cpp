/*
 * Keeps an app-open ad loaded and shows it on request or when the application resumes. The SDK's
 * ready event triggers the first load and each dismissal the next one; a show request that finds
 * nothing ready also loads.
 */
#include "services/MaxAOA.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/AdMediation.h"
#include "state/RootManager.h"

namespace game {

void MaxAOA::start() {
    AdMediation& sdk = world().system<AdMediation>();
    // Subscribed before initialize(), so a ready event raised inside that call is caught.
    sdk.OnSdkInitializedEvent.add(*this, [this] { OnAppOpenSdkInitialized(); });
    sdk.setSdkKey(SdkKey);
    sdk.initialize();
}

void MaxAOA::OnAppOpenSdkInitialized() {
    // Once a run, however often the SDK says it is ready.
    if (sdkSetUp_) return;
    sdkSetUp_ = true;
    AdMediation& sdk = world().system<AdMediation>();
    sdk.events(AdFormat::AppOpen).OnAdHiddenEvent.add(*this, [this](std::string unit, AdInfo info) {
        OnAppOpenDismissedEvent(unit, info);
    });
    sdk.load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MaxAOA::OnAppOpenDismissedEvent(const std::string&, const AdInfo&) {
    world().system<AdMediation>().load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MaxAOA::onApplicationPause(bool paused) {
    if (!paused) ShowAdIfReady();
}

void MaxAOA::ShowAdIfReady() {
    RootManager* root = RootManager::Instance();
    if (!root || !root->isShowAds) return;
    AdMediation& sdk = world().system<AdMediation>();
    if (!sdk.isReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        sdk.load(AdFormat::AppOpen, AppOpenAdUnitId);
        return;
    }
    // AdsManager clears isShowAoA when it shows its own full-screen ads, so returning from one
    // does not bring up an app-open ad on top.
    if (root->isShowAoA) sdk.show(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MaxAOA::GameActive() {
    for (auto& o : obj)
        if (engine::GameObject* go = o.get()) go->setActive(true);
}

}  // namespace game
