#pragma once
// A headless world with the game's content, over a preference store in a temporary folder, with
// the event lines captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/MaxAOA.h"
#include "state/AdsFront.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "support/TempFolder.h"

// Counts what the battle screen asks of the ad manager.
struct FakeAds : engine::Component, game::IAdsFront {
    int interstitials = 0, loadInter = 0, loadRewarded = 0;
    void showIntertital() override { ++interstitials; }
    void ShowVideoReward(std::function<void(bool)>) override {}
    void LoadRewardedAd() override { ++loadRewarded; }
    void LoadInter() override { ++loadInter; }
};

class StateTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    TempFolder folder;
    std::vector<std::string> events;
    std::unique_ptr<engine::World> world;
    // How the app root built before the battle answers ads.
    content::AdsMode adsMode = content::AdsMode::Off;

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { events.push_back(line); });
        boot();
    }
    void TearDown() override {
        world.reset();
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    // A fresh run over the same saved settings (a restart of the application).
    void boot() {
        world.reset();
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder.str();
        world = std::make_unique<engine::World>(cfg);
        content::registerAll(*world);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runFrame(kFrame);
    }
    // Builds the app root (with the ad manager switched on) as the start-up screen would, enters the
    // battle scene and runs its first frame.
    void enterBattle() {
        content::buildAppRoot(adsMode);
        content::switchOnAds();
        world->loadSceneNow(content::kBattleScene);
        frames(1);
    }
    game::GameManager& gm() { return *game::GameManager::Instance(); }
    game::GameController& gc() { return *game::GameController::Instance(); }

    // Any object of that name, shown or hidden.
    engine::GameObject* object(const std::string& name) {
        engine::GameObject* found = nullptr;
        world->forEachObject([&](engine::GameObject& go) {
            if (!found && go.name() == name && !go.isDestroyRequested()) found = &go;
        });
        return found;
    }
    int countNamed(const std::string& name) {
        int n = 0;
        world->forEachObject([&](engine::GameObject& go) { n += go.name() == name && !go.isDestroyRequested(); });
        return n;
    }
    bool sawEvent(const std::string& line) const {
        return std::find(events.begin(), events.end(), line) != events.end();
    }
    // The fake takes the real ad manager's place.
    FakeAds* addFakeAds() {
        if (auto* real = game::AdsManager::Instance()) engine::destroy(&real->gameObject());
        return engine::GameObject::create("FakeAds")->addComponent<FakeAds>();
    }
    // A stand-in combatant placed on a side.
    engine::GameObject* combatant(const std::string& name) { return engine::GameObject::create(name); }
};
