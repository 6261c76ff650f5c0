/*
 * Applies the saved sound setting to one source, if set.
 */
#include "screens/CheckSound.h"

#include "state/GameSettings.h"

namespace game {

void CheckSound::start() {
    if (auto* source = audio.get()) source->setMute(!GameSettings::IsSoundOn());
}

}  // namespace game
