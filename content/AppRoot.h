#pragma once
// What the start-up scene builds once a run: the root object, the app-open ad and the ad manager
// (switched off until the start-up screen switches it on at 3 s) with its overlays. A scene started
// directly calls the same function first.
namespace engine {
class GameObject;
}

namespace content {

// How the run answers ads: as the settings file and the machine say (loads fill), or every load
// fills, or every load fails (both report the device online), or no ads at all.
enum class AdsMode { Settings, Fill, NoFill, Off };

// The mode buildAppRoot() uses (the command line's --ads).
void setAdsMode(AdsMode mode);
AdsMode adsMode();

// Builds the app root as the mode says and returns the new root object. Built a second time, the
// root object and the app-open ad are copies that destroy themselves (no second ad manager is made).
engine::GameObject* buildAppRoot();
engine::GameObject* buildAppRoot(AdsMode mode);

// Switches the ad manager on now, as the start-up screen does at 3 s. A scene started directly
// calls this after buildAppRoot(), or its interstitials would never be answered.
void switchOnAds();

// Object names of the ad manager's overlays.
inline constexpr const char* kLoadingAdsOverlay = "_loadingAds";
inline constexpr const char* kNoVideoNotice = "panelNoVideo";
inline constexpr const char* kResumeOverlay = "loadAd_ResumeApp";

}  // namespace content
