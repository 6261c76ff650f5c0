/*
 * Gives tests a headless world whose event lines are collected in memory, and on top of it a
 * battle field that can be tapped. The base fixture owns the data folder, the world and the
 * captured lines; the battle fixture adds game objects, whose pointers stay null until build() has
 * run. A test calls build() once, selects a kind, then taps. The tap goes through the scripted
 * input into the next frames, and its outcome is read back from the captured lines or from the
 * controller's fields.
 */
#pragma once
// A headless battle field without the full scene: selection state, controller, the audio object,
// the two tap halves, a ground, grey-box templates and the drop effect. Input is scripted at world
// points (no camera: screen pixels and world units are the same).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Layers.h"
#include "state/GameLayers.h"
#include "content/screens/AudioObjects.h"
#include "content/screens/FieldHalves.h"
#include "content/screens/GreyBoxes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "screens/AudioManager.h"
#include "screens/TouchLR.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

inline engine::EngineConfig screensConfig(const std::string& dataDir) {
    engine::EngineConfig c;
    c.headless = true;
    c.dataDir = dataDir;
    return c;
}

// A fresh preference folder per test, removed afterwards.
// Each test's saved settings live in a folder of its own.
using TempDataDir = TempFolder;

class ScreensTest : public ::testing::Test {
protected:
    // Declared before the world because members are built in this order and the world's config
    // reads the folder's path. Destruction runs the other way, so the world is gone before the
    // folder.
    TempDataDir dir;
    std::vector<std::string> events;
    engine::World world{screensConfig(dir.path.string())};

    ScreensTest() {
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { events.push_back(line); });
    }
    ~ScreensTest() override {
        // The sink captures this fixture, so it has to be taken off before the fixture's members
        // are destroyed.
        engine::events::setSink(nullptr);
        engine::events::setPrint(true);
    }

    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.runFrame(dt);
    }
    void seconds(double s, float dt = 1.0f / 60.0f) {
        // Rounds instead of truncating: 3 s divided by the float 1/60 comes out just under 180,
        // and a plain cast would run 179 frames.
        int n = static_cast<int>(std::lround(s / dt));
        frames(n, dt);
    }
    // Searching backwards from position 0 can only match at the very start of a line, so this is a
    // prefix test. The lines keep the order in which they were emitted.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& l : events)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

class BattleFieldTest : public ScreensTest {
protected:
    game::DataEquids equids;
    game::GameManager* gm = nullptr;
    game::GameController* gc = nullptr;
    game::AudioManager* audio = nullptr;
    game::TouchLR* left = nullptr;
    game::TouchLR* right = nullptr;
    engine::GameObject* limitGreen = nullptr;
    engine::GameObject* limitRed = nullptr;
    engine::Button* battleButton = nullptr;

    // Templates a test registers before the grey boxes take every other name.
    virtual void registerTemplates() {}

    void build(bool tutorialDone) {
        // The tutorial setting is stored before any object exists, so objects that read it while
        // being created already find the value the test asked for.
        game::GameSettings::SetTutorialDone(tutorialDone ? 1 : 0);
        content::applyLayers(world);
        game::fillEquids(equids.data);
        registerTemplates();
        content::registerGreyBoxes(world, nullptr);
        content::registerFieldTemplates(world);
        {
            engine::World::BuildScope scope(world);
            gm = engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
            gc = engine::GameObject::create("GameController")->addComponent<game::GameController>();
            limitGreen = engine::GameObject::create("PanelLimitGreen");
            // Both limit panels start hidden, so a panel found active later was opened by the game
            // during the test.
            limitGreen->setActive(false);
            limitRed = engine::GameObject::create("PanelLimitRed");
            limitRed->setActive(false);
            gc->panelLimitHumanGreen = limitGreen;
            gc->panelLimitHumanRed = limitRed;
            battleButton = engine::GameObject::create("Btn_Battle")->addComponent<engine::Button>();
            gc->btn_Battle = gc->btnBattle = battleButton;
            audio = content::buildAudioManager()->getComponent<game::AudioManager>();
            // The Left half is the return value and the Right one is written through the pointer.
            // The equipment data passed in was filled above.
            left = content::buildFieldHalves(&equids, &right);
            auto* ground = engine::GameObject::create("Ground");
            ground->setLayer(game::layer::Ground);
            // A box 2 high centred on y -1 has its top at y 0, so taps at y 2 lie above the
            // ground.
            ground->transform().setPosition({0, -1});
            ground->addComponent<engine::BoxCollider2D>()->setSize({200, 2});
        }
        frames(1);
    }

    engine::ScriptedInput& input() { return world.system<engine::InputSystem>().script(); }

    void select(game::ItemKind kind) {
        // The reset has to come first, or it would also touch the flag that is set here.
        gm->ResetData();
        gm->flag(kind) = true;
    }
    // Press at `at`, hold for `frameCount` frames of dt, release at `releaseAt`.
    void hold(engine::Vec2 at, int frameCount, float dt, engine::Vec2 releaseAt) {
        // The press is handled in the first frame and the release in the frame after the loop, so
        // exactly frameCount frames of dt lie between them. With 40 frames of 0.01 the tap lasts
        // 0.4 s; tap() uses 6 frames of 1/60, which is 0.1 s.
        input().pressAt(at);
        world.runFrame(dt);  // the press lands here
        for (int i = 1; i < frameCount; ++i) world.runFrame(dt);
        input().releaseAt(releaseAt);
        world.runFrame(dt);
    }
    void tap(engine::Vec2 at) { hold(at, 6, 1.0f / 60.0f, at); }
    void tap(game::ItemKind kind, engine::Vec2 at) {
        select(kind);
        tap(at);
    }

    std::vector<std::string> placements() const { return linesStartingWith("place "); }
    bool anyPoolSourcePlaying() const {
        for (auto& s : audio->listFxSound)
            if (s && s->isPlaying()) return true;
        return false;
    }
};
