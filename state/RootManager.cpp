/*
 * Works out the version text and a saved flag at start, and writes or resets saved values through
 * PrefsUtil and GameSettings.
 */
#include "state/RootManager.h"

#include "engine/platform/Application.h"
#include "state/GameSettings.h"
#include "state/PrefsUtil.h"

namespace game {

void RootManager::start() {
    std::string v = engine::Application::version();
    const std::string noise = kVersionNoise;
    // find returns 0 for an empty text, so without this test the loop would never end.
    if (!noise.empty())
        for (size_t at; (at = v.find(noise)) != std::string::npos;) v.erase(at, noise.size());
    version = v;
    InNewVersion = PrefsUtil::GetSavedBool(PrefsUtil::KEY_NEWVERSION, false, kKeySuffix);
}

void RootManager::SetData(const std::string& key, int value) { PrefsUtil::SetSavedInt(key, value, kKeySuffix); }

void RootManager::ResetData() {
    GameSettings::SetSavedValueA(0);
    GameSettings::SetSavedValueB(0);
    GameSettings::SetTutorialDone(0);
}

}  // namespace game
