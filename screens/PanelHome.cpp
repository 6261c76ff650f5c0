/*
 * Drives the map choice and the way into the battle. A chosen index goes both to the highlights
 * and to the saved setting, and Play swaps this menu for the loading panel.
 */
#include "screens/PanelHome.h"

#include "state/GameSettings.h"
#include "state/SoundFront.h"

namespace game {

void PanelHome::start() { ResetMapSelection(); }

void PanelHome::highlight(int index) {
    for (ObjectRef& s : select)
        if (engine::GameObject* go = s.get()) go->setActive(false);
    // An index outside 0 to 2 leaves every highlight off instead of reading past the array.
    if (index >= 0 && index < kMapCount)
        if (engine::GameObject* go = select[static_cast<size_t>(index)].get()) go->setActive(true);
}

void PanelHome::ResetMapSelection() {
    highlight(0);
    GameSettings::SetSelectedMap(0);
}

void PanelHome::SelectMap(int index) {
    playCue(SoundCue::keyButton);
    highlight(index);
    GameSettings::SetSelectedMap(index);
}

void PanelHome::BtnPlay() {
    playCue(SoundCue::keyButton);
    gameObject().setActive(false);
    if (engine::GameObject* go = panelLoadingGame.get()) go->setActive(true);
}

}  // namespace game
