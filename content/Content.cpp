#include "content/Content.h"

#include "content/BattleScene.h"
#include "content/GameData.h"
#include "content/Layers.h"
#include "content/audio/SoundRecipes.h"
#include "content/effects/EffectPresets.h"
#include "content/fighters/FighterTemplates.h"
#include "content/MapTemplates.h"
#include "content/screens/FieldHalves.h"
#include "content/screens/GreyBoxes.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace content {

void identifyGame() { engine::Application::setIdentifier(kAppIdentifier); }

namespace {
// Named as soon as the game is loaded, so that even what runs before start-up proper (saved
// settings written by a harness, say) uses the game's keys and folder.
[[maybe_unused]] const bool kNamedAtLoad = (identifyGame(), true);
}  // namespace

void registerAll(engine::World& world) {
    identifyGame();
    loadGameData(dataFolder());
    registerSoundRecipes();
    registerEffectPresets();
    applyLayers(world);
    registerMaps(world);
    registerFieldTemplates(world);
    registerBattleScene(world);
    registerFighters(world);
    // Stand-ins last: every template registered before them is kept.
    registerGreyBoxes(world, &gameData().texts.text);
}

// The loading and home screens come later; the game opens on the battle screen of the saved map.
std::string firstScene() { return kBattleScene; }

}  // namespace content
