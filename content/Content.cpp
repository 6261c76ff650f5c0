#include "content/Content.h"

#include "content/BattleScene.h"
#include "content/GameData.h"
#include "content/KeyboardTestScene.h"
#include "content/Layers.h"
#include "content/armor/ArmorTemplates.h"
#include "content/audio/SoundRecipes.h"
#include "content/effects/EffectPresets.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/fighters/FighterTemplates.h"
#include "content/items/ItemTemplates.h"
#include "content/machines/MachineTemplates.h"
#include "content/MapTemplates.h"
#include "content/TemplateCheck.h"
#include "content/pets/PetTemplates.h"
#include "content/screens/FieldHalves.h"
#include "content/screens/GreyBoxes.h"
#include "content/screens/StartScenes.h"
#include "engine/core/Assert.h"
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
    registerKeyboardTestScene(world);
    registerStartScenes(world);
    registerFighters(world);
    items::registerItems(world);
    registerProjectiles(world);
    machines::registerMachines(world);
    armor::registerArmor(world);
    pets::registerPets(world);
    // Stand-ins last: every template registered before them is kept.
    registerGreyBoxes(world, &gameData().texts.text);
    // Our templates are built by our code: one that lacks a part is a mistake here, found now
    // rather than skipped at every battle.
    for (const std::string& fault : templateFaults(world)) ENGINE_ASSERT(false, fault.c_str());
}

// The start-up loading screen, which builds the app root and leads to the home menu.
std::string firstScene() { return kLoadingScene; }

}  // namespace content
