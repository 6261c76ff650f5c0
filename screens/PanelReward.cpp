/*
 * Trades a watched video for item unlocks. WatchVideo hands the ads front a callback, and a
 * successful answer asks for the next ad, unlocks the items whose press flag is set in
 * GameController, closes the popup and logs the event. A failed answer changes nothing, so the
 * popup stays open.
 */
#include "screens/PanelReward.h"

#include "state/AdsFront.h"
#include "state/AnalyticsFront.h"
#include "state/GameController.h"

namespace game {

void PanelReward::WatchVideo() {
    IAdsFront* ads = adsFront();
    if (!ads) return;
    // The answer may come after this popup is gone (a scene change during the video).
    ads->ShowVideoReward([self = engine::Ref<PanelReward>(this)](bool success) {
        if (PanelReward* p = self.get()) p->OnRewardVideoResult(success);
    });
}

void PanelReward::Btn_OffPopup() {
    gameObject().setActive(false);
    if (GameController* gc = GameController::Instance()) gc->ResetPress_ItemVideo();
}

void PanelReward::OnRewardVideoResult(bool success) {
    if (!success) return;
    if (IAdsFront* ads = adsFront()) ads->LoadRewardedAd();
    if (GameController* gc = GameController::Instance()) {
        // Ties each press flag to its lock flag and lock picture through member pointers, so one
        // loop serves every item and a new one needs only a row.
        struct Unlock {
            bool GameController::*pressed;
            bool GameController::*locked;
            ObjectRef PanelReward::*picture;
        };
        const Unlock unlocks[] = {
            {&GameController::press_LightBlue, &GameController::isReward_LightBlue, &PanelReward::lockLigh_Blue},
            {&GameController::press_LightRed, &GameController::isReward_LightRed, &PanelReward::lockLigh_Red},
            {&GameController::press_Tesla, &GameController::isRewardTesla, &PanelReward::lockTesla},
            {&GameController::press_Star, &GameController::isRewardStar, &PanelReward::lockStar},
            {&GameController::press_Dragon, &GameController::isRewardDragon, &PanelReward::lockDragon},
        };
        for (const Unlock& u : unlocks) {
            // With press_Tesla alone set, only lockTesla is hidden and only isRewardTesla is
            // cleared.
            if (!(gc->*u.pressed)) continue;
            if (engine::GameObject* lock = (this->*u.picture).get()) lock->setActive(false);
            gc->*u.locked = false;
        }
    }
    gameObject().setActive(false);
    if (IAnalyticsFront* analytics = analyticsFront()) analytics->LogEventWithString(kRewardUnlockEvent);
}

}  // namespace game
