#pragma once
// A headless battle screen with ten fighters a side placed on the field and the fight started, as
// the benchmarks measure it.
#include <memory>

#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "screens/TouchLR.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPerSide = 10;

struct TenVersusTen {
    TempFolder folder;
    std::unique_ptr<engine::World> world;

    // fighters: false leaves the battle screen empty (the idle frame).
    explicit TenVersusTen(bool fighters = true) {
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = folder.str();
        engine::Random::seed(1);
        world = std::make_unique<engine::World>(cfg);
        game::GameSettings::SetTutorialDone(1);
        content::registerAll(*world);
        content::buildAppRoot(content::AdsMode::Off);
        content::switchOnAds();
        world->loadSceneNow(content::kBattleScene);
        world->runFrame(kFrame);
        if (!fighters) return;
        const game::ItemKind kinds[3] = {game::ItemKind::Ragdoll_Xam, game::ItemKind::Android_Xam,
                                         game::ItemKind::Bambo_Xam};
        game::GameManager* gm = game::GameManager::Instance();
        for (int k = 0; k < kPerSide; ++k) {
            float x = 4 + 1.2f * static_cast<float>(k);
            for (bool left : {true, false}) {
                gm->ResetData();
                gm->flag(kinds[(k + (left ? 0 : 1)) % 3]) = true;
                for (game::TouchLR* half : world->findObjectsOfType<game::TouchLR>())
                    if (half->isLeft == left) {
                        half->mousePosition = {left ? -x : x, 1, 0};
                        half->SpawnEquids();
                    }
            }
        }
        gm->ResetData();
        world->runFrame(kFrame);
        gm->Btn_Battle();
        // The walk has set its gravity: the bodies are as they fight from here on.
        for (int i = 0; i < 12; ++i) world->runFrame(kFrame);
    }
};

}  // namespace bench
