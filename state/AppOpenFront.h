#pragma once
// The app-open ad as the start-up screen calls it; none while it is absent.
#include "engine/core/World.h"

namespace game {

class IAppOpenFront {
public:
    virtual ~IAppOpenFront() = default;
    // Switches on the objects the app-open ad holds back (the ad manager's).
    virtual void GameActive() = 0;
    // Shows the app-open ad when ads are on, one is loaded and the root object allows it;
    // otherwise makes sure one is loading.
    virtual void ShowAdIfReady() = 0;
};

inline IAppOpenFront* appOpenFront() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<IAppOpenFront>(true) : nullptr;
}

}  // namespace game
