/*
 * Spins a picture while two timed calls set at start run in turn: the first activates the app-open
 * ad front, the second asks it for an ad and requests the home scene.
 */
#include "screens/PanelLoadingMain.h"

#include "engine/core/World.h"
#include "screens/RotationLoad.h"
#include "state/AppOpenFront.h"

namespace game {

void PanelLoadingMain::start() {
    invoke("ActivateGame", kActivateAt, [this] { ActivateGame(); });
    invoke("ShowAdAndLoadScene", kShowAdAt, [this] { ShowAdAndLoadScene(); });
}

void PanelLoadingMain::update() { turnSpinner(load, -(world().deltaTime() * static_cast<float>(speed))); }

void PanelLoadingMain::ActivateGame() {
    if (IAppOpenFront* aoa = appOpenFront()) aoa->GameActive();
}

void PanelLoadingMain::ShowAdAndLoadScene() {
    if (IAppOpenFront* aoa = appOpenFront()) aoa->ShowAdIfReady();
    // Runs whether or not an ad front exists.
    if (!homeScene.empty()) world().loadScene(homeScene);
}

}  // namespace game
