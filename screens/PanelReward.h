#pragma once
// The watch-a-video popup of the reward-locked items: a granted video unlocks every locked kind
// the player pressed since the popup was last closed, until the battle scene is entered again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PanelReward : public engine::Component {
public:
    static constexpr const char* kRewardUnlockEvent = "reward_unlock_item";

    using ObjectRef = engine::Ref<engine::GameObject>;
    // Lock pictures over the LightRed, LightBlue, Tesla, Star and Dragon buttons (none: no picture).
    ObjectRef lockLigh_Red, lockLigh_Blue, lockTesla, lockStar, lockDragon;

    void WatchVideo();
    void Btn_OffPopup();
    // The ad manager's answer: true when the reward is earned, false when no video came.
    void OnRewardVideoResult(bool success);
};

}  // namespace game
