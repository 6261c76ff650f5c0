/*
 * Turns the JSON files of the data folder, plus a few values built in code, into the one GameData
 * record that callers read through gameData(). loadGameData fills a local record, built-in values
 * and fallbacks first and files after, and moves it into g_data at the very end; before that,
 * readers see the default values. The loaders report a failure by returning false with an error
 * text, which is logged without stopping the files that follow.
 */
#include "content/GameData.h"

#include <nlohmann/json.hpp>

#include "content/armor/ArmorTemplates.h"
#include "engine/core/Log.h"
#include "state/ItemKinds.h"
#include "state/JsonFile.h"

namespace content {

namespace {
GameData g_data;

}  // namespace

std::string dataFolder() { return std::string(RAGFIELD_ASSETS_DIR) + "/data"; }

bool loadRootSettings(RootSettings& out, const std::string& path, std::string& error) {
    nlohmann::json doc;
    if (!game::readJsonObject(path, doc, error)) return false;
    // Values go straight into `out`, one field at a time: if isTestNotifile is refused, isShowAds
    // has already been stored. Only a JSON true or false passes, so 1 or "true" is an error.
    for (auto [name, field] : {std::pair{"isShowAds", &RootSettings::isShowAds},
                               std::pair{"isTestNotifile", &RootSettings::isTestNotifile}}) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_boolean()) {
            error = path + ": field '" + name + "' is missing or not true/false";
            return false;
        }
        out.*field = it->get<bool>();
    }
    // The key is optional: without it `out.sdkKey` keeps what it had, but a value of another type
    // fails the load.
    if (auto it = doc.find("sdkKey"); it != doc.end()) {
        if (!it->is_string()) {
            error = path + ": field 'sdkKey' is not a text";
            return false;
        }
        out.sdkKey = it->get<std::string>();
    }
    return true;
}

bool loadAdSettings(game::AdMediationSettings& out, const std::string& path, std::string& error) {
    nlohmann::json doc;
    if (!game::readJsonObject(path, doc, error)) return false;
    game::AdMediationSettings s;
    // Whether 0 passes depends on the field: loadSeconds may be 0, rewardedSeconds must be above
    // it. On failure `field` is not written.
    auto seconds = [&](const char* name, float& field, bool zeroAllowed) {
        auto it = doc.find(name);
        if (it == doc.end() || !it->is_number() || it->get<double>() < 0 || (!zeroAllowed && it->get<double>() == 0)) {
            error = path + ": field '" + name + "' is missing or not a positive number of seconds";
            return false;
        }
        field = it->get<float>();
        return true;
    };
    if (!seconds("loadSeconds", s.loadSeconds, true) || !seconds("rewardedSeconds", s.rewardedSeconds, false))
        return false;
    auto net = doc.find("network");
    if (net == doc.end() || !net->is_string()) {
        error = path + ": field 'network' is missing or not a text";
        return false;
    }
    s.networkName = net->get<std::string>();
    auto revenue = doc.find("revenue");
    if (revenue == doc.end() || !revenue->is_object()) {
        error = path + ": field 'revenue' is missing or not an object";
        return false;
    }
    // Each format needs its own entry. The enum value doubles as the index into `revenue`, so the
    // formats have to run from 0 without gaps.
    for (int i = 0; i < game::kAdFormatCount; ++i) {
        const char* name = game::adFormatName(static_cast<game::AdFormat>(i));
        auto it = revenue->find(name);
        if (it == revenue->end() || !it->is_number() || it->get<double>() < 0) {
            error = path + ": field 'revenue." + name + "' is missing or not a revenue of 0 or more";
            return false;
        }
        s.revenue[static_cast<size_t>(i)] = it->get<double>();
    }
    // Stored only after every field has passed, so a refused file leaves `out` as it was.
    out = s;
    return true;
}

// A second call replaces the contents of the same object: a reference from gameData() stays valid,
// but a pointer into one of its texts may not.
void loadGameData(const std::string& folder) {
    GameData d;
    game::fillEquids(d.equids.data);
    armor::fillArmorRecord(d.armor.data, true);
    armor::fillArmorRecord(d.armorRight.data, false);
    d.maps.data = {kMap1, kMap2, kMap3};
    // Fallbacks first, so a broken texts file still leaves every name readable.
    for (const auto& f : game::textFields()) d.texts.text.*f.field = std::string(f.name);
    std::string error;
    if (!game::loadTexts(d.texts.text, folder + "/texts.json", error)) engine::log::error(error);
    if (!loadRootSettings(d.root, folder + "/settings.json", error)) engine::log::error(error);
    if (!game::loadNotificationData(d.notifications, folder + "/notifications.json", error)) engine::log::error(error);
    if (!loadCameraSettings(d.battleCamera, folder + "/camera.json", "battle", error)) engine::log::error(error);
    if (!loadCameraSettings(d.keyboardTestCamera, folder + "/camera.json", "keyboardTest", error))
        engine::log::error(error);
    if (!loadAdSettings(d.ads, folder + "/ads.json", error)) engine::log::error(error);
    g_data = std::move(d);
}

const GameData& gameData() { return g_data; }

}  // namespace content
