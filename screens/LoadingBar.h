#pragma once
// A loading bar that fills at a speed drawn afresh every frame (0.5 to 2 times its pace) and loads
// its scene once when full: on average it takes timeLoad / 1.25 seconds and looks uneven. The speed
// comes from the bar's own random source, so a seeded battle is the same however it is entered.
#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingBar : public engine::Component {
public:
    static constexpr float kMinSpeed = 0.5f;
    static constexpr float kMaxSpeed = 2;

    engine::Ref<engine::Image> imgFill;  // the bar, filled from 0 to 1
    float timeLoad = 1;                  // the bar's length in seconds at speed 1
    float currentTime = 0;               // filled time
    float speed = 1;                     // this frame's fill speed
    std::string sceneName;               // scene data: the scene loaded when full

    void start() override;
    void update() override;
    void LoadScene();
    bool loadRequested() const { return loaded_; }

protected:
    // What a frame does before the bar fills (a spinner's turn).
    virtual void turn() {}

private:
    std::mt19937 random_;
    bool loaded_ = false;
};

}  // namespace game
