#pragma once
// The loading bar with a spinner (the home screen's way into the battle).
#include "engine/core/GameObject.h"
#include "screens/LoadingBar.h"

namespace game {

class LoadingHome : public LoadingBar {
public:
    static constexpr float kSpinnerSpeed = 500;  // degrees a second, clockwise
    engine::Ref<engine::GameObject> load;        // the spinner

protected:
    void turn() override;
};

}  // namespace game
