#pragma once
// The editor data the game reads: the four data assets and the root object's settings, read from
// assets/data once at start-up and shared read-only for the whole run.
#include <string>

#include "services/notifications/NotificationData.h"
#include "content/CameraSettings.h"
#include "services/AdMediation.h"
#include "state/DataAssets.h"

namespace content {

struct RootSettings {
    bool isShowAds = false;
    bool isTestNotifile = false;
    std::string sdkKey;  // the ad SDK's key; empty, there is no real one
};

struct GameData {
    game::DataEquids equids;
    game::DataArmor armor;       // what Left fighters put on
    game::DataArmor armorRight;  // the same pieces, trimmed in the Right side's colour
    game::DataMap maps;
    game::DataText texts;
    RootSettings root;
    game::NotificationData notifications;  // the coming days' reminders
    CameraSettings battleCamera;           // the battle scene's main camera
    CameraSettings keyboardTestCamera;     // the keyboard test scene's camera
    game::AdMediationSettings ads;         // the ad stand-in's delays and revenue (ads.json)
};

// Where the data files are (assets/data of the source tree).
std::string dataFolder();
// Reads every data file of `folder`; a file or field that cannot be read is logged with its name
// and its values keep their fallbacks (a text shows its field name, a setting is off).
void loadGameData(const std::string& folder);
const GameData& gameData();

// Reads the root object's settings file; false with `error` naming the file and field.
bool loadRootSettings(RootSettings& out, const std::string& path, std::string& error);

// Reads the ad stand-in's data file; false with `error` naming the file and field.
bool loadAdSettings(game::AdMediationSettings& out, const std::string& path, std::string& error);

// Names of the three map templates.
inline constexpr const char* kMap1 = "Map1";
inline constexpr const char* kMap2 = "Map2";
inline constexpr const char* kMap3 = "Map3";

}  // namespace content
