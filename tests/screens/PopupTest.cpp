/*
 * Checks popups that hide themselves after a time and the reward popup that unlocks items after a
 * video. Objects from popup() start switched off, so a test decides when the first showing
 * happens. For rewards, pressing a locked item opens the popup, WatchVideo hands a callback to the
 * fake ad manager, and the test answers it by hand with success, failure or too late.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScreensFixture.h"
#include "screens/PanelLimitHuman.h"
#include "screens/PanelReward.h"
#include "screens/PanelWinAll.h"
#include "state/AdsFront.h"
#include "state/AnalyticsFront.h"
#include "common/FakeAnalytics.h"

namespace {

using game::ItemKind;

// Stands in for the ad manager: keeps the reward callback for the test to answer.
struct FakeAds : engine::Component, game::IAdsFront {
    std::function<void(bool)> pending;
    // Tells a success, after which one new load is expected, from a failure, after which none is.
    int rewardedLoads = 0;
    void showIntertital() override {}
    void ShowVideoReward(std::function<void(bool)> onResult) override { pending = std::move(onResult); }
    void LoadRewardedAd() override { ++rewardedLoads; }
    void LoadInter() override {}
    void answer(bool success) {
        // Takes the callback out before running it, so a video requested from inside the callback
        // is kept for the next answer. With nothing pending this does nothing.
        auto fn = std::move(pending);
        pending = nullptr;
        if (fn) fn(success);
    }
};

class PopupTest : public BattleFieldTest {
protected:
    engine::GameObject* popup(const std::string& name) {
        auto* go = engine::GameObject::create(name);
        go->setActive(false);
        return go;
    }
};

TEST_F(PopupTest, ALimitPopupShownTwiceHidesOneSecondAfterItsFirstShowing) {
    build(true);
    limitGreen->addComponent<game::PanelLimitHuman>();
    limitGreen->setActive(true);
    seconds(0.5);
    // At 0.5 s the popup is already on, so this must not restart its timer: it is still up at 0.95
    // s and gone at 1.05 s, not at 1.5 s.
    limitGreen->setActive(true);
    seconds(0.45);
    EXPECT_TRUE(limitGreen->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(limitGreen->activeSelf());
}

TEST_F(PopupTest, AWinPopupEndsTheTutorialAtItsFirstShowingOnlyAndHidesAfterItsTime) {
    build(false);
    auto* win = popup("panelGreenWin");
    auto* panel = win->addComponent<game::PanelWinAll>();
    panel->Time = 0;
    win->setActive(true);
    frames(1);
    EXPECT_FALSE(win->activeSelf()) << "Time 0 hides on the next frame";
    EXPECT_NE(game::GameSettings::GetTutorialDone(), 0);

    // Clears the flag the first showing set, so a second write by the later showing would be
    // noticed.
    game::GameSettings::SetTutorialDone(0);
    panel->Time = 2;
    win->setActive(true);
    seconds(1.9);
    EXPECT_TRUE(win->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(win->activeSelf());
    EXPECT_EQ(game::GameSettings::GetTutorialDone(), 0) << "a later showing leaves the tutorial alone";
}

class RewardTest : public PopupTest {
protected:
    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    game::PanelReward* reward = nullptr;
    engine::GameObject* rewardGo = nullptr;
    // Kept beside the references given to the popup, so the tests can look at each lock directly.
    engine::GameObject *lockRed = nullptr, *lockBlue = nullptr, *lockTesla = nullptr, *lockStar = nullptr;

    void SetUp() override {
        build(true);
        ads = engine::GameObject::create("Ads")->addComponent<FakeAds>();
        analytics = engine::GameObject::create("Analytics")->addComponent<FakeAnalytics>();
        rewardGo = popup("panelReward");
        reward = rewardGo->addComponent<game::PanelReward>();
        reward->lockLigh_Red = lockRed = engine::GameObject::create("lockLigh_Red");
        reward->lockLigh_Blue = lockBlue = engine::GameObject::create("lockLigh_Blue");
        reward->lockTesla = lockTesla = engine::GameObject::create("lockTesla");
        reward->lockStar = lockStar = engine::GameObject::create("lockStar");
        // Pressing a locked item is expected to open this object, which pressLocked asserts.
        gc->panelReward = rewardGo;
    }
    // Presses a locked item's button, which opens the popup.
    void pressLocked(ItemKind kind) {
        gm->ItemHandler(kind, nullptr);
        ASSERT_TRUE(rewardGo->activeSelf());
    }
    void watch(bool success) {
        reward->WatchVideo();
        // answer() would silently do nothing without a callback, so a missing request has to fail
        // here.
        ASSERT_TRUE(ads->pending);
        ads->answer(success);
    }
};

TEST_F(RewardTest, AVideoUnlocksOnlyTheKindsPressedSinceThePopupLastClosed) {
    pressLocked(ItemKind::Stab_LightRed);
    // Closing without a video drops the red press, so the Tesla video below must leave red locked.
    reward->Btn_OffPopup();
    EXPECT_FALSE(rewardGo->activeSelf());

    pressLocked(ItemKind::Rang_Tesla);
    watch(true);
    // These flags are true while the item is still locked, so false means unlocked.
    EXPECT_FALSE(gc->isRewardTesla);
    EXPECT_FALSE(lockTesla->activeSelf());
    EXPECT_TRUE(gc->isReward_LightRed);
    EXPECT_TRUE(lockRed->activeSelf());
    EXPECT_FALSE(rewardGo->activeSelf());
    EXPECT_EQ(ads->rewardedLoads, 1);
    EXPECT_EQ(analytics->events, std::vector<std::string>{game::PanelReward::kRewardUnlockEvent});

    // Another locked kind and another video: it unlocks too, and Tesla stays unlocked.
    pressLocked(ItemKind::Armor_Star);
    watch(true);
    EXPECT_FALSE(gc->isRewardStar);
    EXPECT_FALSE(lockStar->activeSelf());
    EXPECT_FALSE(gc->isRewardTesla);
    EXPECT_TRUE(gc->isReward_LightRed);
    // Blue was never pressed and serves as the control: neither video may touch it.
    EXPECT_TRUE(gc->isReward_LightBlue);
    EXPECT_TRUE(lockBlue->activeSelf());

    // Unlocked, the button selects like any other.
    gm->ItemHandler(ItemKind::Rang_Tesla, nullptr);
    EXPECT_EQ(gm->selectedKind(), ItemKind::Rang_Tesla);
}

TEST_F(RewardTest, AVideoThatNeverCameChangesNothing) {
    pressLocked(ItemKind::Stab_LightBlue);
    watch(false);
    EXPECT_TRUE(gc->isReward_LightBlue);
    EXPECT_TRUE(lockBlue->activeSelf());
    // The popup stays open after a failed video, unlike after a successful one.
    EXPECT_TRUE(rewardGo->activeSelf());
    EXPECT_EQ(ads->rewardedLoads, 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(RewardTest, AnAnswerAfterThePopupIsGoneIsIgnored) {
    pressLocked(ItemKind::Stab_LightBlue);
    // Calls WatchVideo directly, since watch() would answer at once and the popup must go first.
    reward->WatchVideo();
    engine::destroy(rewardGo);
    // Lets the destruction finish, so the callback runs with its popup really gone.
    frames(1);
    ads->answer(true);
    EXPECT_TRUE(gc->isReward_LightBlue);
}

}  // namespace
