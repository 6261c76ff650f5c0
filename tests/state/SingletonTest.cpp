/*
 * Checks which object Instance() returns as duplicates appear, scenes change and objects die.
 * Singleton takes the first object created and destroys the host of a later one, while
 * SingletonLumoBehavior finds or makes its object when asked. Small local types test both
 * templates alone, and the game's own managers are then tested in the battle scene. There
 * RootManager outlives a scene load, while GameManager and GameController are replaced by it.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/platform/Application.h"
#include "state/PrefsUtil.h"
#include "state/RootManager.h"
#include "state/Singleton.h"
#include "state/SingletonLumoBehavior.h"

namespace {

// Counts how often Init() runs, which should happen for an accepted object and not for a
// duplicate. The counter is static, so a test sets it to 0 before using it.
struct Single : game::Singleton<Single> {
    static inline int inits = 0;
    void Init() override { ++inits; }
};

struct Lazy : game::SingletonLumoBehavior<Lazy> {
    static constexpr const char* kTypeName = "Lazy";
    // Stays 0 in an object made on demand, while the test scene sets 7 in its own, which tells the
    // two apart.
    int data = 0;
};

// Reads Lazy::Instance at its creation step or its destruction step.
struct LazyReader : engine::Component {
    bool atAwake = false, atDestroy = false;
    // Keeps what Instance() returned at the chosen step, so the test can compare it once loading
    // is over.
    Lazy* seen = nullptr;
    LazyReader(bool a, bool d) : atAwake(a), atDestroy(d) {}
    void awake() override {
        if (atAwake) seen = Lazy::Instance();
    }
    void onDestroy() override {
        if (atDestroy) seen = Lazy::Instance();
    }
};

}  // namespace

using SingletonTest = StateTest;

TEST_F(SingletonTest, ASecondObjectDestroysItsOwnHost) {
    Single::inits = 0;
    auto* first = engine::GameObject::create("A")->addComponent<Single>();
    auto* second = engine::GameObject::create("B")->addComponent<Single>();
    EXPECT_EQ(Single::Instance(), first);
    EXPECT_EQ(Single::inits, 1);
    EXPECT_EQ(object("B"), nullptr);
    (void)second;
    // Destroying the accepted host clears the instance, so the next object is taken and not
    // treated as a duplicate. Init() runs for it, which brings the count from 1 to 2.
    engine::destroy(&first->gameObject());
    EXPECT_EQ(Single::Instance(), nullptr);
    auto* third = engine::GameObject::create("C")->addComponent<Single>();
    EXPECT_EQ(Single::Instance(), third);
    EXPECT_EQ(Single::inits, 2);
}

TEST_F(SingletonTest, RootManagerSurvivesLoadsAndKeepsItsValues) {
    // Must come before enterBattle(), which passes the mode on when it builds the app root.
    adsMode = content::AdsMode::Settings;
    world->registerScene("Empty", [] {});
    enterBattle();
    game::RootManager* root = game::RootManager::Instance();
    ASSERT_NE(root, nullptr);
    // The first frame cleaned the version; the shipped settings file set the ad switch.
    EXPECT_EQ(root->version, engine::Application::version());
    EXPECT_TRUE(root->isShowAds);
    // Both values now differ from what start-up set, so a second set-up by the duplicate root
    // would show.
    root->isShowAds = false;
    root->version = "kept";
    enterBattle();  // brings a second root object, which destroys itself
    EXPECT_EQ(game::RootManager::Instance(), root);
    EXPECT_EQ(countNamed(game::RootManager::kTypeName), 1);
    EXPECT_FALSE(root->isShowAds);
    EXPECT_EQ(root->version, "kept");
    // This scene creates nothing, so the root found afterwards can only be the one carried over.
    world->loadSceneNow("Empty");
    EXPECT_EQ(game::RootManager::Instance(), root);
}

TEST_F(SingletonTest, RootManagerVersionIsTheDefaultUntilItsFirstFrame) {
    auto* root = engine::GameObject::create("Root")->addComponent<game::RootManager>();
    EXPECT_EQ(root->version, "0.1");
    frames(1);
    EXPECT_EQ(root->version, engine::Application::version());
    EXPECT_FALSE(root->InNewVersion);
    root->SetData(game::PrefsUtil::KEY_NEWVERSION, 1);
    game::GameSettings::SetTutorialDone(1);
    game::GameSettings::SetSavedValueA(5);
    // Resets the tutorial state and value A, but the stored new version key stays. The later root
    // reads it in its first frame.
    root->ResetData();
    EXPECT_EQ(game::GameSettings::GetTutorialDone(), 0);
    EXPECT_EQ(game::GameSettings::GetSavedValueA(), 0);
    auto* again = engine::GameObject::create("Root2")->addComponent<game::RootManager>();
    (void)again;  // a duplicate: gone at once
    // With the first root gone the next one is accepted, and it takes its state from the stored
    // settings.
    engine::destroy(&root->gameObject());
    auto* fresh = engine::GameObject::create("Root3")->addComponent<game::RootManager>();
    frames(1);
    EXPECT_TRUE(fresh->InNewVersion);
}

TEST_F(SingletonTest, InstancesAfterReenteringTheBattleSceneAreTheNewOnes) {
    enterBattle();
    // An engine::Ref turns false once its object is destroyed, which a plain pointer could not
    // show.
    engine::Ref<game::GameManager> oldGm = game::GameManager::Instance();
    engine::Ref<game::GameController> oldGc = game::GameController::Instance();
    ASSERT_TRUE(oldGm && oldGc);
    enterBattle();
    EXPECT_FALSE(oldGm);
    EXPECT_FALSE(oldGc);
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    ASSERT_NE(game::GameController::Instance(), nullptr);
    EXPECT_EQ(countNamed(game::GameManager::kTypeName), 1);
    EXPECT_EQ(countNamed(game::GameController::kTypeName), 1);
}

TEST_F(SingletonTest, LazyInstanceIsFoundOrMadeAndNeverMadeDuringTeardown) {
    world->registerScene("NoLazy", [] {});
    world->registerScene("WithLazy", [] {
        // The reader's creation step runs before the scene's own object has run its own.
        engine::GameObject::create("Reader")->addComponent<LazyReader>(true, false);
        engine::GameObject::create("OwnLazy")->addComponent<Lazy>()->data = 7;
        engine::GameObject::create("Mourner")->addComponent<LazyReader>(false, true);
    });

    world->loadSceneNow("NoLazy");
    // The scene is empty, so the object has to be made, and it gets the type name as its own name.
    Lazy* made = Lazy::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Lazy");
    EXPECT_EQ(made->data, 0);
    EXPECT_EQ(Lazy::Instance(), made);

    world->loadSceneNow("WithLazy");
    auto* reader = object("Reader")->getComponent<LazyReader>();
    ASSERT_NE(object("OwnLazy"), nullptr);
    // The reader asked before the scene's object had registered itself, so Instance() must search
    // the scene before it makes anything.
    EXPECT_EQ(reader->seen, object("OwnLazy")->getComponent<Lazy>());
    EXPECT_EQ(Lazy::Instance()->data, 7);

    // Leaving: the mourner asks after the scene's object is gone; nothing new is made, and the next
    // scene's own object is not taken for a duplicate.
    world->loadSceneNow("WithLazy");
    // An object made during teardown would be named Lazy, so a count of 0 shows that none was.
    EXPECT_EQ(countNamed("Lazy"), 0);
    ASSERT_NE(object("OwnLazy"), nullptr);
    EXPECT_EQ(Lazy::Instance()->data, 7);
    EXPECT_EQ(countNamed("OwnLazy"), 1);
}
