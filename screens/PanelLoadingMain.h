#pragma once
// The start-up screen: a spinner; at 3 s it switches on the app-open ad's objects, at 4 s it shows
// the app-open ad when one is ready and loads the home scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PanelLoadingMain : public engine::Component {
public:
    static constexpr float kActivateAt = 3;
    static constexpr float kShowAdAt = 4;

    engine::Ref<engine::GameObject> load;  // the spinner
    int speed = 0;                         // degrees a second
    std::string homeScene;                 // scene data: the scene loaded at 4 s

    void start() override;
    void update() override;

private:
    void ActivateGame();
    void ShowAdAndLoadScene();
};

}  // namespace game
