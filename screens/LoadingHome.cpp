/*
 * Turns the home loading bar's spinner by frame time each frame.
 */
#include "screens/LoadingHome.h"

#include "engine/core/World.h"
#include "screens/RotationLoad.h"

namespace game {

void LoadingHome::turn() { turnSpinner(load, world().deltaTime() * -kSpinnerSpeed); }

}  // namespace game
