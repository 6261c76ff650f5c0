#pragma once
// The sections the battle scene is built from, in the order content/BattleScene.cpp calls them.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {
class GameController;
class GameManager;
class PanelGameplay;
}  // namespace game

namespace content {
struct GameData;
}

namespace content::battle {

// The selection marker and the two name-popup labels.
void registerUiTemplates(engine::World& world);

// The side counters and the battle-flow buttons along the top edge.
struct Hud {
    engine::Button* battle = nullptr;
    engine::Button* setting = nullptr;
};
Hud buildHud(engine::Transform* canvas, game::GameController& gc);

// The picker panel: six tabs, their item buttons, the lock pictures of the reward kinds.
struct Picker {
    game::PanelGameplay* panel = nullptr;
    engine::Button* onItem = nullptr;                   // "Hide"
    engine::Button* offItem = nullptr;                  // "Items"
    std::array<engine::GameObject*, 5> lockPictures{};  // by game::RewardLock
};
Picker buildPicker(engine::Transform* canvas, const GameData& data, game::GameManager& gm, game::GameController& gc);

// What the battle-flow and picker buttons call.
void bindButtons(const Hud& hud, const Picker& picker, game::GameManager& gm, game::GameController& gc);

// The ten tutorial hints and the pointer hand.
void buildHints(engine::Transform* canvas, game::GameController& gc, game::PanelGameplay& panel);

// The win, limit and reward popups, drawn over everything else.
void buildPopups(engine::Transform* canvas, game::GameController& gc, const Picker& picker);

}  // namespace content::battle
