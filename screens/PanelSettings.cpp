/*
 * Keeps the popup's two sound buttons in step with the sound setting, and closes the popup either
 * to stay in the battle or to leave it.
 */
#include "screens/PanelSettings.h"

#include "screens/PanelGameplay.h"
#include "state/GameSettings.h"

namespace game {

namespace {
void setShown(const PanelSettings::ObjectRef& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->setActive(on);
}
}  // namespace

void PanelSettings::onEnable() {
    bool on = GameSettings::IsSoundOn();
    setShown(btnSoundOn, on);
    setShown(btnSoundOff, !on);
}

void PanelSettings::Btn_SoundOn() {
    setShown(btnSoundOn, false);
    setShown(btnSoundOff, true);
    GameSettings::SetSound(false);
}

void PanelSettings::Btn_SoundOff() {
    setShown(btnSoundOn, true);
    setShown(btnSoundOff, false);
    GameSettings::SetSound(true);
}

void PanelSettings::Btn_ExitPoup() { gameObject().setActive(false); }

void PanelSettings::Btn_Exit() {
    // The battle panel's own exit runs before this popup hides and the loading panel shows;
    // without a battle panel, the other two steps still run.
    if (PanelGameplay* panel = panelGame.get()) panel->Btn_Exit();
    gameObject().setActive(false);
    setShown(panelLoadHome, true);
}

}  // namespace game
