#include "screens/LoadingBar.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void LoadingBar::start() {
    currentTime = 0;
    random_.seed(static_cast<std::mt19937::result_type>(world().config().seed));
}

void LoadingBar::update() {
    turn();
    // Both ends included.
    std::uniform_real_distribution<float> draw(kMinSpeed, std::nextafter(kMaxSpeed, 3.0f));
    speed = draw(random_);
    engine::Image* bar = imgFill.get();
    if (timeLoad <= 0) {
        // Nothing to fill: a bar of no length is full (the data check refuses one).
        if (bar) bar->setFillAmount(1);
        LoadScene();
        return;
    }
    if (currentTime < timeLoad) {
        currentTime += world().deltaTime() * speed;
        if (bar) bar->setFillAmount(currentTime / timeLoad);
    }
    if (currentTime >= timeLoad) LoadScene();
}

void LoadingBar::LoadScene() {
    // Once: the scene change takes effect at the end of the frame.
    if (loaded_) return;
    loaded_ = true;
    if (sceneName.empty()) {
        engine::log::error("loading bar: no scene to load");
        return;
    }
    world().loadScene(sceneName);
}

}  // namespace game
