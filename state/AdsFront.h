#pragma once
// The ad manager as the battle screen calls it. The ad manager's component implements this; until
// one exists (or while ads are absent) the lookup answers none and every call is skipped.
#include <functional>

#include "engine/core/World.h"

namespace game {

class IAdsFront {
public:
    virtual ~IAdsFront() = default;
    // Shows an interstitial when ads are on, one is loaded and the cool-down gate is open.
    virtual void showIntertital() = 0;
    // Calls back with true when the reward is earned, false when the wait for an ad runs out.
    virtual void ShowVideoReward(std::function<void(bool)> onResult) = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadInter() = 0;
};

inline IAdsFront* adsFront() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<IAdsFront>(true) : nullptr;
}

}  // namespace game
