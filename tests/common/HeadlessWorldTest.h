#pragma once
// The set-up the world fixtures share: a headless world over a temporary data folder, logs quiet,
// event lines kept in `events` instead of printed, and a flat floor whose top is y = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "support/TempFolder.h"

class HeadlessWorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TempFolder folder;
    std::vector<std::string> events;  // outlives the world
    engine::World world{config(folder.str())};
    game::GameManager* gm = nullptr;
    game::GameController* gc = nullptr;

    static engine::EngineConfig config(const std::string& dataDir) {
        engine::EngineConfig c;
        c.headless = true;
        c.dataDir = dataDir;
        return c;
    }

    // Logs and printed lines off; with `capture`, each event line goes to `events`.
    void quiet(bool capture = true) {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        if (capture) engine::events::setSink([this](const std::string& line) { events.push_back(line); });
    }
    // A known random sequence, and sound on as a fresh install has it.
    static void startAs(uint64_t seed) {
        engine::Random::seed(seed);
        game::GameSettings::SetSound(true);
    }
    // The battle state fighters and machines subscribe and report to.
    void addBattleState() {
        gm = engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
        gc = engine::GameObject::create("GameController")->addComponent<game::GameController>();
    }
    void TearDown() override {
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    engine::GameObject* floor(float halfWidth = 60) {
        auto* g = engine::GameObject::create("Ground");
        g->setTag(std::string(game::tag::Ground));
        g->setLayer(game::layer::Ground);
        g->transform().setPosition({0, -1});
        g->addComponent<engine::BoxCollider2D>()->setSize({2 * halfWidth, 2});
        return g;
    }

    void frames(int n) {
        for (int k = 0; k < n; ++k) world.runFrame(kFrame);
    }
    void seconds(double s) { world.advance(s, kFrame); }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
    int countPrefix(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};
