#pragma once
// A headless world with the game's content and the app root built as the start-up screen builds
// it (the ad manager switched on), over a temporary data folder, with the event lines kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/TempFolder.h"
#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/UISystem.h"
#include "services/AdMediation.h"
#include "services/AdsManager.h"
#include "services/Attribution.h"
#include "services/MaxAOA.h"
#include "state/AnalyticsFront.h"
#include "state/GameController.h"
#include "state/RootManager.h"
#include "common/FakeAnalytics.h"

class AdsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    TempFolder folder;
    std::vector<std::string> lines;
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& l) { lines.push_back(l); });
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder.str();
        world = std::make_unique<engine::World>(cfg);
        content::registerAll(*world);
    }
    void TearDown() override {
        world.reset();
        engine::Application::setReachabilityOverride(std::nullopt);
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    // The app root as the mode says, the ad manager switched on, and its first frame run.
    void boot(content::AdsMode mode = content::AdsMode::Fill) {
        content::buildAppRoot(mode);
        content::switchOnAds();
        frames(1);
    }
    // boot, then the battle scene (its controller opens the interstitial gate).
    void bootIntoBattle(content::AdsMode mode = content::AdsMode::Fill) {
        boot(mode);
        world->loadSceneNow(content::kBattleScene);
        frames(1);
    }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world->runFrame(dt);
    }
    void seconds(double s, float dt = kFrame) { frames(static_cast<int>(s / dt + 0.5), dt); }
    // Long enough for every load asked for so far to be answered.
    void settleLoads() { seconds(sdk().settings().loadSeconds + 0.1); }

    game::AdMediation& sdk() { return world->system<game::AdMediation>(); }
    game::AdsManager& ads() { return *game::AdsManager::Instance(); }
    game::MaxAOA& aoa() { return *game::MaxAOA::Instance(); }
    game::RootManager& root() { return *game::RootManager::Instance(); }
    // Stands in for the run's analytics front, which the app root built.
    FakeAnalytics* addAnalytics() {
        if (auto* real = dynamic_cast<engine::Component*>(world->findObjectOfType<game::IAnalyticsFront>(true)))
            engine::destroy(&real->gameObject());
        return engine::GameObject::create("Analytics")->addComponent<FakeAnalytics>();
    }
    bool click(const std::string& name) { return engine::UISystem::clickByName(name); }
    bool shown(const std::string& name) {
        engine::GameObject* go = world->find(name);
        return go && go->activeInHierarchy();
    }
    int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> adLines() const {
        std::vector<std::string> v;
        for (auto& l : lines)
            if (l.rfind("ad ", 0) == 0) v.push_back(l);
        return v;
    }
};
