/*
 * Checks when the app-open ad is loaded and shown, and how the ad manager's object is switched on
 * and kept. The tests start the app, let pending loads finish, then act through a pause and
 * resume, a click or a direct call, and read the outcome from the SDK's request counts and state.
 * A load result must be queued before the start, because starting already asks for the first ad.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

using game::AdFormat;

namespace {

TEST_F(AdsTest, AResumeShowsTheAppOpenAdOnlyWhenAllowedAndLoadsOneWhenNoneIsReady) {
    struct Row {
        const char* name;
        bool adsOn, ready, allowed;
        int loadsAsked;
        bool shows;
    };
    // A resume with no ad ready asks for one load even when showing is not allowed; with ads off
    // it asks for none.
    const Row rows[] = {
        {"ready, allowed", true, true, true, 0, true}, {"ready, not allowed", true, true, false, 0, false},
        {"none ready", true, false, true, 1, false},   {"none ready, not allowed", true, false, false, 1, false},
        {"ads off", false, false, true, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh fixture, so request counts and switches do not carry over from the
        // row before.
        TearDown();
        SetUp();
        if (!r.ready) sdk().queueLoadResult(AdFormat::AppOpen, false);
        boot();
        settleLoads();
        ASSERT_EQ(sdk().isReady(AdFormat::AppOpen, game::MaxAOA::AppOpenAdUnitId), r.ready);
        root().isShowAds = r.adsOn;
        root().isShowAoA = r.allowed;
        // Starting has already made a request, so only the difference across the resume is
        // compared.
        int before = sdk().loadRequests(AdFormat::AppOpen);
        world->sendApplicationPause(true);
        world->sendApplicationPause(false);
        EXPECT_EQ(sdk().loadRequests(AdFormat::AppOpen) - before, r.loadsAsked);
        EXPECT_EQ(sdk().isShowing(AdFormat::AppOpen), r.shows);
        EXPECT_EQ(root().isShowAoA, r.allowed) << "the app-open ad changes no switch";
        EXPECT_EQ(world->timeScale(), 1.f);
    }
}

TEST_F(AdsTest, AClosedAppOpenAdLoadsTheNextAndRecordsNoRevenue) {
    boot();
    settleLoads();
    aoa().ShowAdIfReady();
    ASSERT_TRUE(sdk().isShowing(AdFormat::AppOpen));
    ASSERT_TRUE(click("Ad_Close"));
    frames(2);
    // One request from the start and one from the close.
    EXPECT_EQ(sdk().loadRequests(AdFormat::AppOpen), 2);
    EXPECT_EQ(world->system<game::Attribution>().recordsSent(), 0);
    settleLoads();
    EXPECT_TRUE(sdk().isReady(AdFormat::AppOpen, game::MaxAOA::AppOpenAdUnitId));
}

TEST_F(AdsTest, GameActiveSwitchesOnEveryObjectAndSkipsThoseGone) {
    content::buildAppRoot(content::AdsMode::Fill);
    auto* a = engine::GameObject::create("A");
    auto* b = engine::GameObject::create("B");
    a->setActive(false);
    aoa().obj.emplace_back(a);
    aoa().obj.emplace_back(b);
    // Destroyed after it was listed, so GameActive meets an entry whose object is gone.
    engine::destroy(b);
    aoa().obj.emplace_back(engine::GameObject::create("C"));
    aoa().GameActive();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(game::AdsManager::Instance() != nullptr) << "the ad manager's object is the first entry";
}

TEST_F(AdsTest, TheAdManagerWaitsForTheStartUpScreenAndSurvivesSceneLoads) {
    content::buildAppRoot(content::AdsMode::Fill);
    frames(2);
    EXPECT_EQ(game::AdsManager::Instance(), nullptr) << "switched off until 3 s";
    EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial), 0);
    EXPECT_EQ(sdk().loadRequests(AdFormat::AppOpen), 1) << "the app-open ad starts the SDK on its own";
    // Called directly, so the test need not run through the 3 s.
    aoa().GameActive();
    frames(2);
    game::AdsManager* ads = game::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    world->loadSceneNow(content::kBattleScene);
    frames(1);
    content::buildAppRoot(content::AdsMode::Fill);  // a second start-up's copies destroy themselves
    frames(1);
    EXPECT_EQ(game::AdsManager::Instance(), ads);
    int managers = 0;
    // Copies already marked for destruction may still be visited, so they are left out of the
    // count.
    world->forEachObject(
        [&](engine::GameObject& go) { managers += go.name() == game::MaxAOA::kTypeName && !go.isDestroyRequested(); });
    EXPECT_EQ(managers, 1);
}

}  // namespace
