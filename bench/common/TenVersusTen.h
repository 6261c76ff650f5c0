#pragma once
// A headless battle screen with ten fighters a side placed on the field and the fight started, as
// the benchmarks measure it; armed, each fighter first fetches and grips a weapon dropped on it
// (half melee weapons, half guns, many kinds).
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

    static constexpr double kFetchSeconds = 3;

    // fighters: false leaves the battle screen empty (the idle frame).
    explicit TenVersusTen(bool fighters = true, bool armed = false) {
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
        if (armed) {
            const game::ItemKind weapons[] = {
                game::ItemKind::Stab_Sword,    game::ItemKind::Rang_Pistol,   game::ItemKind::Stab_Axe,
                game::ItemKind::Rang_Rifle,    game::ItemKind::Stab_Knife,    game::ItemKind::Rang_Bow,
                game::ItemKind::Stab_ChainSaw, game::ItemKind::Rang_Shotgun,  game::ItemKind::Stab_Hammer,
                game::ItemKind::Rang_Stone,    game::ItemKind::Stab_Pike,     game::ItemKind::Rang_Machine,
                game::ItemKind::Stab_Cerberus, game::ItemKind::Rang_Javalin,  game::ItemKind::Stab_Mace,
                game::ItemKind::Rang_Flame,    game::ItemKind::Stab_Scissors, game::ItemKind::Rang_Sniper,
                game::ItemKind::Stab_Shovel,   game::ItemKind::Rang_Magic,
            };
            constexpr int n = static_cast<int>(sizeof weapons / sizeof weapons[0]);
            for (int k = 0; k < kPerSide; ++k) {
                float x = 4 + 1.2f * static_cast<float>(k);
                for (bool left : {true, false}) {
                    gm->ResetData();
                    gm->flag(weapons[(2 * k + (left ? 0 : 1)) % n]) = true;
                    for (game::TouchLR* half : world->findObjectsOfType<game::TouchLR>())
                        if (half->isLeft == left) {
                            half->mousePosition = {left ? -x : x, 4, 0};
                            half->SpawnEquids();
                        }
                }
            }
            gm->ResetData();
            for (double t = 0; t < kFetchSeconds; t += kFrame) world->runFrame(kFrame);
        }
        gm->Btn_Battle();
        // The walk has set its gravity: the bodies are as they fight from here on.
        for (int i = 0; i < 12; ++i) world->runFrame(kFrame);
    }
};

}  // namespace bench
