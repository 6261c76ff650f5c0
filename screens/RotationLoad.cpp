/*
 * Turns both spinners by one shared step a frame, scaled by frame time.
 */
#include "screens/RotationLoad.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void turnSpinner(const engine::Ref<engine::GameObject>& spinner, float degrees) {
    if (engine::GameObject* go = spinner.get()) go->transform().setRotation(go->transform().rotation() + degrees);
}

void RotationLoad::update() {
    // Speed 90 over a 0.5 s frame gives -45 degrees, clockwise.
    float step = -(world().deltaTime() * static_cast<float>(speed));
    turnSpinner(load, step);
    turnSpinner(load2, step);
}

}  // namespace game
