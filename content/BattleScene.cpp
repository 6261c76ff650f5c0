/*
 * Assembles the battle screen when the world asks for it by name. The camera, audio and field
 * halves come first, then the manager and the controller, then the canvas sections that are wired
 * to those two. The HUD and the picker must exist before the buttons, hints and popups, which take
 * them as arguments.
 */
#include "content/BattleScene.h"

#include "content/AppRoot.h"
#include "content/GameData.h"
#include "content/Services.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "content/screens/AudioObjects.h"
#include "content/screens/FieldHalves.h"
#include "content/screens/StartScenes.h"
#include "screens/PanelGameplay.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/CameraController.h"
#include "state/GameController.h"
#include "state/GameManager.h"

namespace content {

namespace {
using engine::GameObject;

// The sections (content/battle/) in the order their objects are made: later ones draw on top.
void buildScene() {
    const GameData& data = gameData();

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(battle::kCameraSize);
    camera->setBackground(battle::kSky);
    cam->transform().setPosition(battle::kCameraAt);
    // One settings entry feeds two objects: the projection goes to the camera, the tap, scroll and
    // bounds values to its controller.
    applyCameraProjection(*camera, data.battleCamera);
    applyCameraSettings(*cam->addComponent<game::CameraController>(), data.battleCamera);

    buildAudioManager();
    buildFieldHalves(&data.equids);

    auto* gm = GameObject::create(game::GameManager::kTypeName)->addComponent<game::GameManager>();
    auto* gc = GameObject::create(game::GameController::kTypeName)->addComponent<game::GameController>();
    // The controller and the manager get pointers into gameData(), not copies, so that data must
    // outlive them.
    gc->dataMap = &data.maps;
    gm->dataText = &data.texts;
    gm->selectOn = kSelectOnTemplate;
    gm->textItem = kTextItemTemplate;

    auto* canvas = GameObject::create("Canvas")->addComponent<engine::Canvas>();
    // The parent passed to each section builder below; bindButtons() needs none, as it works on
    // what the HUD and picker builders returned.
    engine::Transform* c = &canvas->transform();
    battle::Hud hud = battle::buildHud(c, *gc);
    battle::Picker picker = battle::buildPicker(c, data, *gm, *gc);
    battle::bindButtons(hud, picker, *gm, *gc);
    battle::buildHints(c, *gc, *picker.panel);
    battle::buildPopups(c, *gc, picker);

    // The settings popup and its way home, over everything else.
    picker.panel->panelSetting = &buildSettingsPopup(c, picker.panel)->gameObject();
}
}  // namespace

// buildScene is only handed over here, not run.
void registerBattleScene(engine::World& world) {
    battle::registerUiTemplates(world);
    world.registerScene(kBattleScene, buildScene);
}

}  // namespace content
