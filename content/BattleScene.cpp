#include "content/BattleScene.h"

#include "content/GameData.h"
#include "content/Services.h"
#include "content/battle/BattleLayout.h"
#include "content/battle/BattleParts.h"
#include "content/screens/AudioObjects.h"
#include "content/screens/FieldHalves.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/RootManager.h"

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

    // Until the start-up scene exists the root object is placed here; a re-entry's copy destroys itself.
    auto* root = GameObject::create(game::RootManager::kTypeName)->addComponent<game::RootManager>();
    root->isShowAds = data.root.isShowAds;
    root->isTestNotifile = data.root.isTestNotifile;
    buildServices();  // until the start-up scene builds them once per run

    buildAudioManager();
    buildFieldHalves(&data.equids);

    auto* gm = GameObject::create(game::GameManager::kTypeName)->addComponent<game::GameManager>();
    auto* gc = GameObject::create(game::GameController::kTypeName)->addComponent<game::GameController>();
    gc->dataMap = &data.maps;
    gm->dataText = &data.texts;
    gm->selectOn = kSelectOnTemplate;
    gm->textItem = kTextItemTemplate;

    auto* canvas = GameObject::create("Canvas")->addComponent<engine::Canvas>();
    engine::Transform* c = &canvas->transform();
    battle::Hud hud = battle::buildHud(c, *gc);
    battle::Picker picker = battle::buildPicker(c, data, *gm, *gc);
    battle::bindButtons(hud, picker, *gm, *gc);
    battle::buildHints(c, *gc, *picker.panel);
    battle::buildPopups(c, *gc, picker);
}
}  // namespace

void registerBattleScene(engine::World& world) {
    battle::registerUiTemplates(world);
    world.registerScene(kBattleScene, buildScene);
}

}  // namespace content
