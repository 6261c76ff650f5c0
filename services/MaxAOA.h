#pragma once
// The app-open ad: keeps one loaded, shows it at start-up and on every resume while the root object
// allows it, and switches on its list of objects (the ad manager's) when the start-up screen asks.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/AdInfo.h"
#include "state/AppOpenFront.h"
#include "state/Singleton.h"

namespace game {

class MaxAOA : public PersistentSingleton<MaxAOA>, public IAppOpenFront {
public:
    static constexpr const char* kTypeName = "MaxAOA";
    static constexpr const char* AppOpenAdUnitId = "placeholder-appopen";

    std::string SdkKey;  // editor value: empty, there is no real key
    std::vector<engine::Ref<engine::GameObject>> obj;

    void ShowAdIfReady() override;
    // Switches on every object of `obj`, in order; entries already gone are skipped.
    void GameActive() override;
    void OnAppOpenDismissedEvent(const std::string& adUnitId, const AdInfo& info);

    void start() override;
    void onApplicationPause(bool paused) override;

private:
    void OnAppOpenSdkInitialized();
    bool sdkSetUp_ = false;
};

}  // namespace game
