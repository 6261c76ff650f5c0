// The start-up screen, the home menu, the loading bars and the settings popup, in a headless world
// with the game's content; and the start-up as a scripted run reports it in each ad mode.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/RunGame.h"
#include "support/TempFolder.h"
#include "content/AppRoot.h"
#include "content/BattleScene.h"
#include "content/Content.h"
#include "content/GameData.h"
#include "content/screens/StartScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/UISystem.h"
#include "screens/LoadingMana.h"
#include "services/AdsManager.h"
#include "state/GameSettings.h"

using testutil::startingWith;

namespace {

// Runs the game's registered content in a world of its own, with ads off unless a test says
// otherwise. SetUp loads no scene, so a test begins with toHome() or loads one itself. play()
// expects to be called from the home menu.
class StartScreensTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    TempFolder folder;
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::EngineConfig cfg;
        cfg.dataDir = folder.str();
        world = std::make_unique<engine::World>(cfg);
        content::registerAll(*world);
        content::setAdsMode(content::AdsMode::Off);
    }
    void TearDown() override {
        // The world goes first, while the process-wide settings are still those it ran with. They
        // are put back afterwards because they outlive the fixture and would leak into the next
        // test.
        world.reset();
        engine::Application::setReachabilityOverride(std::nullopt);
        content::setAdsMode(content::AdsMode::Settings);
        engine::events::setPrint(true);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runFrame(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.1 s is 6 frames and 2.95 s is
    // 177.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    bool click(const std::string& name) { return engine::UISystem::clickByName(name); }
    bool shown(const std::string& name) {
        // A missing object and one hidden by itself or by a parent both count as not shown, so a
        // false result does not prove that the object exists.
        engine::GameObject* go = world->find(name);
        return go && go->activeInHierarchy();
    }
    // From the start-up screen to the home menu.
    void toHome() {
        world->loadSceneNow(content::firstScene());
        // The start-up goes home at 4 s, and the extra tenth keeps the check clear of the exact
        // frame. A failing ASSERT in this helper only leaves the helper; the calling test goes on.
        seconds(4.1);
        ASSERT_EQ(world->activeScene(), content::kHomeScene);
        frames(1);
    }
    // Play, and the bar into the battle.
    void play() {
        ASSERT_TRUE(click("BtnPlay"));
        // A bar does not take exactly its nominal time. Twice that time plus a tenth covers the
        // slowest fill that the two-second bar test below accepts.
        seconds(2 * content::kLoadingBarSeconds + 0.1);
        ASSERT_EQ(world->activeScene(), content::kBattleScene);
        frames(1);
    }
};

TEST_F(StartScreensTest, TheStartUpSwitchesTheAdManagerOnAt3SecondsAndGoesHomeAt4) {
    world->loadSceneNow(content::firstScene());
    EXPECT_EQ(world->activeScene(), content::kLoadingScene);
    // The waits add up to 2.95, 3.05, 3.95 and 4.05 s, so each switch is checked 0.05 s, or three
    // frames, before and after it is due.
    seconds(2.95);
    EXPECT_EQ(game::AdsManager::Instance(), nullptr);
    seconds(0.1);
    EXPECT_NE(game::AdsManager::Instance(), nullptr);
    seconds(0.9);
    EXPECT_EQ(world->activeScene(), content::kLoadingScene);
    seconds(0.1);
    EXPECT_EQ(world->activeScene(), content::kHomeScene);
    EXPECT_NE(game::AdsManager::Instance(), nullptr) << "kept across the load";
}

TEST_F(StartScreensTest, EachHomeVisitStartsOnTheFirstMapAndTheChosenMapIsPlayed) {
    // A map other than the first is stored beforehand; otherwise the check for 0 below would pass
    // even if the home screen reset nothing.
    game::GameSettings::SetSelectedMap(2);
    toHome();
    EXPECT_EQ(game::GameSettings::GetSelectedMap(), 0);
    EXPECT_TRUE(shown("select0"));
    ASSERT_TRUE(click("SelectMap_2"));
    EXPECT_FALSE(shown("select0"));
    EXPECT_TRUE(shown("select2"));
    EXPECT_EQ(game::GameSettings::GetSelectedMap(), 2);
    play();
    // Stored map numbers count from 0 while the map names count from 1, so selection 2 is the
    // third map.
    EXPECT_NE(world->find(content::kMap3), nullptr);
    EXPECT_EQ(world->find(content::kMap1), nullptr);
}

TEST_F(StartScreensTest, SettingsToggleSoundWithoutAClickAndExitGoesHomeThroughTheBar) {
    game::GameSettings::SetTutorialDone(1);
    // Sound starts off so that both directions of the switch are exercised. The visible button
    // tells the present state, not what a click will do: clicking Btn_SoundOff turns the sound on.
    game::GameSettings::SetSound(false);
    toHome();
    play();
    ASSERT_TRUE(click("Btn_Setting"));
    EXPECT_TRUE(shown("Btn_SoundOff"));
    EXPECT_FALSE(shown("Btn_SoundOn"));
    ASSERT_TRUE(click("Btn_SoundOff"));
    EXPECT_TRUE(game::GameSettings::IsSoundOn());
    EXPECT_TRUE(shown("Btn_SoundOn"));
    ASSERT_TRUE(click("Btn_SoundOn"));
    EXPECT_FALSE(game::GameSettings::IsSoundOn());
    ASSERT_TRUE(click("Btn_ExitPoup"));
    EXPECT_FALSE(shown("panelSetting"));
    // The battle screen's own exit resets in place.
    ASSERT_TRUE(click("Btn_Exit"));
    frames(2);
    EXPECT_EQ(world->activeScene(), content::kBattleScene);
    ASSERT_TRUE(click("Btn_Setting"));
    // The popup's exit has a different name from the battle screen's own. This one closes the
    // popup and shows the bar, and the scene changes only when the bar is done.
    ASSERT_TRUE(click("Settings_Btn_Exit"));
    EXPECT_FALSE(shown("panelSetting"));
    EXPECT_TRUE(shown("LoadingMana"));
    seconds(2 * content::kLoadingBarSeconds + 0.1);
    EXPECT_EQ(world->activeScene(), content::kHomeScene);
}

// Counts how often its scene is built.
int g_builds = 0;

TEST_F(StartScreensTest, ABarOfTwoSecondsFillsInAbout1point6AndLoadsOnce) {
    world->registerScene("Next", [] { ++g_builds; });
    world->registerScene("Empty", [] {});
    double total = 0;
    const int runs = 8;
    for (int run = 0; run < runs; ++run) {
        // The counter is shared by all runs and tests, so it is cleared before each bar; otherwise
        // the loop below would end at once.
        g_builds = 0;
        world->loadSceneNow("Empty");
        auto* go = engine::GameObject::create("Bar");
        auto* fill = engine::GameObject::create("Fill", &go->transform())->addComponent<engine::Image>();
        auto* bar = go->addComponent<game::LoadingMana>();
        bar->imgFill = fill;
        bar->timeLoad = 2;
        bar->sceneName = "Next";
        double start = world->time();
        while (g_builds == 0 && world->time() - start < 10) frames(1);
        // Taken after the loop, this is the bar's full duration to the nearest frame. The loop's
        // own limit of 10 s keeps a bar that never loads from hanging the test.
        total += world->time() - start;
        EXPECT_EQ(g_builds, 1);
        // A single run may take from half the nominal 2 s up to twice that, with three frames of
        // slack at the upper end.
        EXPECT_GE(world->time() - start, 1.0);
        EXPECT_LE(world->time() - start, 4.05);
    }
    // Single runs scatter, so only the mean of the eight is held close to 1.6 s, between 1.25 and
    // 1.95.
    EXPECT_NEAR(total / runs, 1.6, 0.35);
}

TEST_F(StartScreensTest, ABarOfNoLengthCountsAsFullAndLoadsOnce) {
    g_builds = 0;
    world->registerScene("Next", [] { ++g_builds; });
    auto* bar = engine::GameObject::create("Bar")->addComponent<game::LoadingMana>();
    bar->timeLoad = 0;
    bar->sceneName = "Next";
    // One load is expected at once, and the remaining frames would show a second one. The bar has
    // no fill image here, so it must also work without one.
    frames(3);
    EXPECT_EQ(g_builds, 1);
}

// The start-up as a scripted run reports it: with ads that fill, the app-open ad covers home.
TEST(StartUpRun, TheAppOpenAdCoversHomeOnlyWhenAdsFill) {
    const char* script = "wait 4.3\n";
    struct Row {
        const char* mode;
        std::vector<std::string> adLines;
    };
    // The ad lines are compared as whole lists, so the two modes with an empty list must not
    // report a single ad event.
    const Row rows[] = {{"fill", {"ad show appopen"}}, {"nofill", {}}, {"off", {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        TempFolder dir;
        auto run = testutil::runGame(dir.str(), script, "", r.mode);
        EXPECT_EQ(run.status, 0) << run.err;
        auto lines = run.lines();
        EXPECT_EQ(startingWith(lines, "scene "), (std::vector<std::string>{"scene Loading", "scene Home"}));
        EXPECT_EQ(startingWith(lines, "ad "), r.adLines);
    }
    // A covered home takes no clicks but the ad's own.
    TempFolder dir;
    // The same click on Play ends the run with status 2 while the ad is up, and succeeds below
    // once Ad_Close has been clicked.
    auto run = testutil::runGame(dir.str(), "wait 4.3\nclick BtnPlay\n", "", "fill");
    EXPECT_EQ(run.status, 2);
    run = testutil::runGame(dir.str(), std::string("wait 4.3\nclick Ad_Close\nwait 0.1\nclick BtnPlay\nwait 4.1\n"), "",
                            "fill");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.printed("scene Battle"));
    EXPECT_TRUE(run.printed("ad close appopen"));
}

}  // namespace
