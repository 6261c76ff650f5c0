/*
 * Drives the ad manager on a headless world against the local ad SDK and checks what comes out:
 * load counts, callbacks, time scale, gate flags, overlays and event lines. A test queues load or
 * display results first, boots the app root, and then lets loads be answered by running frames,
 * since nothing moves between frames. Requests go in through ads(), while sdk() tells what was
 * loaded or is showing and root() holds the flags both sides share. Timed checks step to just
 * before a limit and then just past it, so changing a duration means changing both steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "AdsFixture.h"

using game::AdFormat;
using game::AdsManager;

namespace {

// --------------------------------------------------------------- interstitial

TEST_F(AdsTest, InterstitialRequestFollowsTheSwitchesTheLoadAndTheGate) {
    // One case of the request: the three inputs are forced on the root and the SDK, the last two
    // fields are what must follow.
    struct Row {
        const char* name;
        bool adsOn, loaded, gateOpen;
        int loadsAsked;  // new load requests
        bool shows;
    };
    // The second row shows that a shut gate does not hold back loading: with no ad ready, the
    // request still asks for one. With the ads switched off nothing is asked for or shown, even
    // with an ad ready and the gate open.
    const Row rows[] = {
        {"off, loaded, open", false, true, true, 0, false},
        {"on, not loaded, shut", true, false, false, 1, false},
        {"on, loaded, shut", true, true, false, 0, false},
        {"on, loaded, open", true, true, true, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row needs a fresh world, because flags, load counts and a showing ad would carry
        // over. The fixture has already run SetUp once, so the pair starts with TearDown.
        TearDown();
        SetUp();
        if (!r.loaded) sdk().setFillPolicy(game::AdMediation::FillPolicy::NoFill);
        boot();
        // Set again after boot as well as before it, so that no fill holds for the start-up load
        // and for the retry that follows, whatever the boot did to the policy.
        if (!r.loaded) sdk().setFillPolicy(game::AdMediation::FillPolicy::NoFill);
        settleLoads();
        // The second round covers the retry after a first failed load. Without it that retry could
        // fall between the two readings of the load count below and be taken for the request's
        // own.
        settleLoads();
        ASSERT_EQ(sdk().isReady(AdFormat::Interstitial, AdsManager::Max_Instertitial), r.loaded);
        root().isShowAds = r.adsOn;
        root().isCapInter = r.gateOpen;
        int before = sdk().loadRequests(AdFormat::Interstitial);
        ads().showIntertital();
        EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial) - before, r.loadsAsked);
        EXPECT_EQ(sdk().isShowing(AdFormat::Interstitial), r.shows);
        EXPECT_EQ(world->timeScale(), r.shows ? 0.f : 1.f);
        EXPECT_EQ(root().isShowAoA, !r.shows);
    }
}

// The gate is probed on both sides of 78 seconds: one frame and 77.8 seconds after the close it is
// still shut, and 0.4 seconds later, at about 78.2, it is open.
TEST_F(AdsTest, AClosedInterstitialRestartsTheGameAndShutsTheGateFor78Seconds) {
    bootIntoBattle();
    FakeAnalytics* analytics = addAnalytics();
    settleLoads();
    ASSERT_TRUE(root().isCapInter);
    ads().showIntertital();
    ASSERT_EQ(world->timeScale(), 0.f);
    // Game time is compared exactly: with the time scale at 0, three seconds of frames must add
    // nothing to it.
    double gameTime = world->time();
    seconds(3);
    EXPECT_EQ(world->time(), gameTime) << "game time stops under the ad";
    ASSERT_TRUE(click("Ad_Close"));
    frames(1);
    EXPECT_EQ(world->timeScale(), 1.f);
    EXPECT_TRUE(root().isShowAoA);
    EXPECT_FALSE(root().isCapInter);
    EXPECT_EQ(analytics->events, std::vector<std::string>{AdsManager::kInterstitialEvent});
    EXPECT_EQ(adLines(), (std::vector<std::string>{"ad show interstitial", "ad close interstitial"}));
    seconds(77.8);
    EXPECT_FALSE(root().isCapInter);
    seconds(0.4);
    EXPECT_TRUE(root().isCapInter);
}

// The request stops the game before the SDK has reported anything, so a failed display has to undo
// that itself. The failure arrives within two frames, restores the time scale and asks for one new
// load, but leaves the gate open because only a close starts the cool-down.
TEST_F(AdsTest, AnInterstitialThatFailsToDisplayRestartsTheGameAndLoadsAnother) {
    bootIntoBattle();
    settleLoads();
    sdk().queueDisplayFailure(AdFormat::Interstitial);
    int before = sdk().loadRequests(AdFormat::Interstitial);
    ads().showIntertital();
    EXPECT_EQ(world->timeScale(), 0.f);
    frames(2);
    EXPECT_EQ(world->timeScale(), 1.f);
    EXPECT_TRUE(root().isShowAoA);
    EXPECT_TRUE(root().isCapInter) << "no cool-down without a close";
    EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial) - before, 1);
    EXPECT_FALSE(sdk().isShowing(AdFormat::Interstitial));
}

// Load 1 comes from boot and fails, the retry is load 2 and fails too, and the count stops at 2
// however long the frames run. The third queued failure meets the manual load 3, which gets no
// retry. The queue is then empty, so load 4 fills and sets the count back to 0.
TEST_F(AdsTest, TwoInterstitialLoadFailuresGiveOneRetry) {
    // Queued before boot, since boot itself asks for the first load.
    for (int i = 0; i < 3; ++i) sdk().queueLoadResult(AdFormat::Interstitial, false);
    boot();
    for (int i = 0; i < 4; ++i) settleLoads();
    EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial), 2);
    EXPECT_EQ(ads().countLoadIntertitical, 2);
    ads().LoadInter();  // fails a third time: no retry
    for (int i = 0; i < 3; ++i) settleLoads();
    EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial), 3);
    ads().LoadInter();  // this one fills and resets the count
    settleLoads();
    EXPECT_EQ(ads().countLoadIntertitical, 0);
}

// Initialising again, both before and after the first loads are answered, must not repeat the
// set-up: a second pass would show as a load count of 2 for some format.
TEST_F(AdsTest, TheSdkIsSetUpOnceHoweverOftenItSaysItIsReady) {
    boot();
    sdk().initialize();
    frames(2);
    sdk().initialize();
    settleLoads();
    EXPECT_EQ(sdk().loadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(sdk().loadRequests(AdFormat::Rewarded), 1);
    EXPECT_EQ(sdk().loadRequests(AdFormat::AppOpen), 1);
    EXPECT_FALSE(sdk().bannerShown()) << "the banner is made hidden and never shown";
}

TEST_F(AdsTest, AShownInterstitialPaysOneRevenueRecordAndOneImpressionEvent) {
    bootIntoBattle();
    FakeAnalytics* analytics = addAnalytics();
    settleLoads();
    ads().showIntertital();
    frames(2);
    ASSERT_TRUE(click("Ad_Close"));
    frames(2);
    // The attribution file holds one JSON record per line, so the number of lines read is the
    // number of payments recorded.
    std::ifstream in(folder / game::Attribution::kFileName);
    std::vector<nlohmann::json> records;
    for (std::string l; std::getline(in, l);) records.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["ad_unit"], AdsManager::Max_Instertitial);
    EXPECT_EQ(records[0]["source"], AdsManager::kMediationPlatform);
    // Entry 1 of the revenue table is the interstitial's, and the same amount must reach both the
    // attribution record and the analytics event.
    EXPECT_DOUBLE_EQ(records[0]["revenue"].get<double>(), sdk().settings().revenue[1]);
    ASSERT_EQ(analytics->withParameters.size(), 1u);
    const auto& [name, params] = analytics->withParameters[0];
    EXPECT_EQ(name, AdsManager::kAdImpressionEvent);
    ASSERT_EQ(params.size(), 6u);
    const char* names[] = {AdsManager::kParamPlatform, AdsManager::kParamSource, AdsManager::kParamUnitName,
                           AdsManager::kParamFormat,   AdsManager::kParamValue,  AdsManager::kParamCurrency};
    // Position matters as well as name: the unit, value and currency are read below by the indexes
    // 2, 4 and 5.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(params[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(params[2].value), AdsManager::Max_Instertitial);
    EXPECT_DOUBLE_EQ(std::get<double>(params[4].value), sdk().settings().revenue[1]);
    EXPECT_EQ(std::get<std::string>(params[5].value), AdsManager::kCurrency);
}

// --------------------------------------------------------------- rewarded

struct Answers {
    // Every answer in order of arrival, so a test can tell no answer, one answer and a repeated
    // one apart.
    std::vector<bool> got;
    // The callback points back at this object, which must therefore stay alive and in place until
    // no frame can answer any more.
    std::function<void(bool)> fn() {
        return [this](bool r) { got.push_back(r); };
    }
};

TEST_F(AdsTest, RewardedWithAdsOffOrOfflineAnswersAtOnce) {
    boot(content::AdsMode::Off);
    Answers off;
    ads().ShowVideoReward(off.fn());
    EXPECT_EQ(off.got, std::vector<bool>{true}) << "ads off: the reward is simply given";

    // Turned on by hand after booting with ads off, so the next request gets past the first check
    // and reaches the one for the network.
    root().isShowAds = true;
    engine::Application::setReachabilityOverride(false);
    Answers offline;
    root().isShowAoA = true;
    ads().ShowVideoReward(offline.fn());
    // Checked before any frame runs: the refusal comes from inside the call, while the notice
    // needs a frame to appear.
    EXPECT_EQ(offline.got, std::vector<bool>{false});
    EXPECT_TRUE(root().isShowAoA);
    frames(1);
    EXPECT_TRUE(shown(content::kNoVideoNotice));
    seconds(2.1);
    EXPECT_FALSE(shown(content::kNoVideoNotice));
    EXPECT_EQ(offline.got.size(), 1u);
    EXPECT_EQ(count("panel panelNoVideo"), 1) << ::testing::PrintToString(lines);
}

// The ad runs to 0.2 seconds before the end of its countdown and then 0.2 past it. The answer
// comes while the ad is still open, and the close that follows must not answer a second time.
TEST_F(AdsTest, ARewardAtTheEndOfTheCountdownAnswersTrueOnceBeforeTheClose) {
    boot();
    settleLoads();
    Answers a;
    ads().ShowVideoReward(a.fn());
    EXPECT_FALSE(root().isShowAoA);
    seconds(sdk().settings().rewardedSeconds - 0.2);
    EXPECT_TRUE(a.got.empty());
    seconds(0.4);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    ASSERT_TRUE(click("Ad_Close"));
    frames(3);
    EXPECT_EQ(a.got, std::vector<bool>{true});
    EXPECT_TRUE(root().isShowAoA);
    EXPECT_EQ(adLines(), (std::vector<std::string>{"ad show rewarded", "ad result true", "ad close rewarded"}));
}

// The three parts share one world, and each leaves its state to the next: the no-fill policy set
// in the first makes the other two wait. Every check runs past the five-second wait, so a late
// answer would be caught.
TEST_F(AdsTest, ARewardedCallbackClosedEarlyCancelledOrSupersededIsNeverCalled) {
    // Closed early.
    boot();
    settleLoads();
    Answers early;
    ads().ShowVideoReward(early.fn());
    seconds(1);
    ASSERT_TRUE(click("Ad_Close"));
    // From here on no ad comes in time.
    sdk().setFillPolicy(game::AdMediation::FillPolicy::NoFill);
    seconds(6);
    EXPECT_TRUE(early.got.empty());

    // X during the wait.
    Answers cancelled;
    ads().ShowVideoReward(cancelled.fn());
    frames(1);
    ASSERT_TRUE(shown(content::kLoadingAdsOverlay));
    EXPECT_FALSE(click("Btn_Battle")) << "the overlay is modal";
    ASSERT_TRUE(click("btn_X_ads"));
    EXPECT_FALSE(shown(content::kLoadingAdsOverlay));
    seconds(6);
    EXPECT_TRUE(cancelled.got.empty());
    EXPECT_FALSE(root().isShowAoA) << "blocked until the next close";

    // Superseded by a second request during the wait.
    Answers first, second;
    ads().ShowVideoReward(first.fn());
    seconds(2);
    ads().ShowVideoReward(second.fn());
    // The first wait would have ended three seconds into this stretch. The second request starts a
    // wait of its own, so its false is due at five seconds, just inside the 5.2.
    seconds(5.2);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST_F(AdsTest, AVideoReadyDuringTheWaitIsShownAndTheOverlayHides) {
    // The start-up load fails, so no video is ready and the request has to wait.
    sdk().queueLoadResult(AdFormat::Rewarded, false);
    boot();
    settleLoads();
    game::AdMediationSettings s = sdk().settings();
    // Shortened only after the start-up load has settled; a load asked for from now on is answered
    // after ten frames, far inside the wait.
    s.loadSeconds = 10 * kFrame;
    sdk().configure(s);
    Answers a;
    ads().ShowVideoReward(a.fn());
    frames(1);
    EXPECT_TRUE(shown(content::kLoadingAdsOverlay));
    frames(10);
    EXPECT_TRUE(sdk().isShowing(AdFormat::Rewarded));
    EXPECT_FALSE(shown(content::kLoadingAdsOverlay));
    EXPECT_TRUE(a.got.empty());
    seconds(s.rewardedSeconds + 0.2);
    EXPECT_EQ(a.got, std::vector<bool>{true});
}

// Two frame rates show that the wait adds up seconds and does not count frames, and a time scale
// of 0 shows that it runs on real time. It is probed at 4.9 and 5.1 seconds, then for three more
// to catch a second answer.
TEST_F(AdsTest, AWaitThatFindsNoVideoAnswersFalseOnceAfterFiveSecondsOfRealTime) {
    for (float dt : {1.0f / 30.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(dt);
        TearDown();
        SetUp();
        boot();
        sdk().setFillPolicy(game::AdMediation::FillPolicy::NoFill);
        settleLoads();
        world->setTimeScale(0);
        // The ready ad from the start-up load is used up first.
        sdk().show(AdFormat::Rewarded, AdsManager::Max_VideoReward);
        click("Ad_Close");
        frames(3);
        Answers a;
        ads().ShowVideoReward(a.fn());
        seconds(AdsManager::kRewardWaitSeconds - 0.1, dt);
        EXPECT_TRUE(a.got.empty());
        seconds(0.2, dt);
        EXPECT_EQ(a.got, std::vector<bool>{false});
        EXPECT_FALSE(shown(content::kLoadingAdsOverlay));
        seconds(3, dt);
        EXPECT_EQ(a.got.size(), 1u);
    }
}

// The load takes exactly as long as the wait, so both end together. The video must win: a false
// sent here would be followed by a true when the reward comes.
TEST_F(AdsTest, AVideoReadyInTheWaitsLastStepIsShownWithoutAFalse) {
    sdk().queueLoadResult(AdFormat::Rewarded, false);
    boot();
    settleLoads();
    game::AdMediationSettings s = sdk().settings();
    s.loadSeconds = static_cast<float>(AdsManager::kRewardWaitSeconds);
    sdk().configure(s);
    Answers a;
    ads().ShowVideoReward(a.fn());
    seconds(AdsManager::kRewardWaitSeconds + 0.1);
    EXPECT_TRUE(sdk().isShowing(AdFormat::Rewarded));
    EXPECT_TRUE(a.got.empty());
    seconds(s.rewardedSeconds + 0.2);
    EXPECT_EQ(a.got, std::vector<bool>{true});
}

// After a failed display the caller gets neither true nor false, and the app-open flag stays off,
// as it does after a cancelled wait.
TEST_F(AdsTest, ARewardedDisplayFailureDropsTheCallbackAndLoadsAgain) {
    boot();
    settleLoads();
    sdk().queueDisplayFailure(AdFormat::Rewarded);
    int before = sdk().loadRequests(AdFormat::Rewarded);
    Answers a;
    ads().ShowVideoReward(a.fn());
    seconds(6);
    EXPECT_TRUE(a.got.empty());
    EXPECT_GE(sdk().loadRequests(AdFormat::Rewarded) - before, 1);
    EXPECT_FALSE(root().isShowAoA);
}

// --------------------------------------------------------------- resume

TEST_F(AdsTest, TheResumeOverlayShowsTheInterstitialItTestedThenHides) {
    boot();
    settleLoads();
    ads().showIntertitialFocus();
    EXPECT_TRUE(shown(content::kResumeOverlay));
    seconds(0.6);
    EXPECT_TRUE(sdk().isShowing(AdFormat::Interstitial));
    EXPECT_FALSE(shown(content::kResumeOverlay));
    ASSERT_TRUE(click("Ad_Close"));
    frames(2);
    EXPECT_TRUE(root().isShowAoA);
}

}  // namespace
