#pragma once
// The application-wide root object: ad switches, the notification test switch and the version.
// Lives in the first scene and survives every load; a later duplicate destroys itself.
#include <string>

#include "state/Singleton.h"

namespace game {

class RootManager : public PersistentSingleton<RootManager> {
public:
    static constexpr const char* kTypeName = "RootManager";
    // Removed from the engine's version text to give `version`.
    static constexpr const char* kVersionNoise = "-dev";
    // Suffix of RootManager's own saved keys.
    static constexpr const char* kKeySuffix = "root";

    bool isShowAds = false;       // editor value (assets/data/settings.json)
    bool isCapInter = false;      // an interstitial may show now
    bool isShowAoA = false;       // an app-open ad may show now
    bool isTestNotifile = false;  // editor value (assets/data/settings.json)
    std::string version = "0.1";
    bool InNewVersion = false;

    void start() override;

    void SetData(const std::string& key, int value);
    // Sets the saved values A and B and the tutorial back to 0, so the tutorial runs again.
    void ResetData();
};

}  // namespace game
