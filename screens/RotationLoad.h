#pragma once
// Turns two spinner images clockwise, `speed` degrees a second each.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class RotationLoad : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef load, load2;
    int speed = 0;
    ObjectRef panelHome, panelLoading;  // scene data; nothing reads them

    void update() override;
};

// Turns the object about the depth axis by `degrees`.
void turnSpinner(const engine::Ref<engine::GameObject>& spinner, float degrees);

}  // namespace game
