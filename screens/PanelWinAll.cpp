#include "screens/PanelWinAll.h"

#include "engine/core/GameObject.h"
#include "state/GameController.h"

namespace game {

void PanelWinAll::onEnable() {
    invoke("OffObject", static_cast<float>(Time), [this] { OffObject(); });
    // At the first showing, even when the popup goes again before it ever drew a frame.
    if (shownBefore_) return;
    shownBefore_ = true;
    if (GameController* gc = GameController::Instance()) gc->CompleteHint();
}

void PanelWinAll::OffObject() { gameObject().setActive(false); }

}  // namespace game
