#include "content/Content.h"

#include "content/BattleScene.h"
#include "content/GameData.h"
#include "content/Layers.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/fighters/FighterTemplates.h"
#include "content/MapTemplates.h"
#include "content/screens/FieldHalves.h"
#include "content/screens/GreyBoxes.h"
#include "engine/core/World.h"

namespace content {

void registerAll(engine::World& world) {
    loadGameData(dataFolder());
    applyLayers(world);
    registerMaps(world);
    registerFieldTemplates(world);
    registerBattleScene(world);
    registerFighters(world);
    registerProjectiles(world);
    // Stand-ins last: every template registered before them is kept.
    registerGreyBoxes(world, &gameData().texts.text);
}

// The loading and home screens come later; the game opens on the battle screen of the saved map.
std::string firstScene() { return kBattleScene; }

}  // namespace content
