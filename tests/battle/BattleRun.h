#pragma once
// One headless game on the battle screen, with the tutorial done (or, when asked, still to run):
// fighters are placed as a tap on a half places them, the Battle button starts the fight, and the
// game's event lines are kept.
#include <memory>
#include <string>
#include <vector>

#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "screens/TouchLR.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

class BattleRun {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit BattleRun(uint64_t seed, bool tutorialDone = true) {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { lines.push_back(line); });
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder_.str();
        cfg.seed = seed;
        engine::Random::seed(seed);
        world_ = std::make_unique<engine::World>(cfg);
        game::GameSettings::SetTutorialDone(tutorialDone ? 1 : 0);
        content::registerAll(*world_);
        content::buildAppRoot(content::AdsMode::Off);
        content::switchOnAds();
        world_->loadSceneNow(content::kBattleScene);
        world_->runFrame(kFrame);
    }
    ~BattleRun() {
        world_.reset();
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    engine::World& world() { return *world_; }
    game::GameManager* gm() const { return game::GameManager::Instance(); }
    game::GameController* gc() const { return game::GameController::Instance(); }

    // What a short tap at (x, y) on a half does with `kind` selected.
    void place(game::ItemKind kind, bool left, float x, float y = 1) {
        game::GameManager* m = gm();
        m->ResetData();
        m->flag(kind) = true;
        for (game::TouchLR* half : world_->findObjectsOfType<game::TouchLR>()) {
            if (half->isLeft != left) continue;
            half->mousePosition = {x, y, 0};
            half->SpawnEquids();
        }
        m->ResetData();
        world_->runFrame(kFrame);
    }
    void battle() {
        gm()->Btn_Battle();
        world_->runFrame(kFrame);
    }
    // Runs until a win panel has been up for `settle` seconds, or `limit` seconds have passed;
    // returns the game time at which the win panel opened (negative if none did).
    double runUntilWin(double limit, double settle) {
        double start = world_->time(), wonAt = -1;
        while (world_->time() - start < limit) {
            world_->runFrame(kFrame);
            if (wonAt < 0 && wins() > 0) wonAt = world_->time() - start;
            if (wonAt >= 0 && world_->time() - start >= wonAt + settle) break;
        }
        return wonAt;
    }

    int wins() const { return countPrefix("win "); }
    int countPrefix(const std::string& prefix) const {
        int n = 0;
        for (auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    std::string firstWith(const std::string& prefix) const {
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return l;
        return {};
    }

    std::vector<std::string> lines;

private:
    TempFolder folder_;
    std::unique_ptr<engine::World> world_;
};
