/*
 * Hides the popup through a timed call set when it is enabled.
 */
#include "screens/PanelLimitHuman.h"

#include "engine/core/GameObject.h"

namespace game {

void PanelLimitHuman::onEnable() {
    invoke("OffObject", kShownSeconds, [this] { OffObject(); });
}

void PanelLimitHuman::OffObject() { gameObject().setActive(false); }

}  // namespace game
