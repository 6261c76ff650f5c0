#pragma once
// A headless world with the fighter templates, a flat floor whose top is y = 0, and the battle
// state (GameManager, GameController) that fighters subscribe and report to.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/fighters/FighterTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Blance.h"
#include "fighters/CharacterController.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "support/TempFolder.h"

class FighterTest : public ::testing::Test {
protected:
    using Kind = content::FighterKindId;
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

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { events.push_back(line); });
        engine::Random::seed(7);
        game::GameSettings::SetSound(true);
        content::registerFighters(world);
        gm = engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
        gc = engine::GameObject::create("GameController")->addComponent<game::GameController>();
        floor();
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

    // A fighter placed as a tap places it: the template's copy, counted with its side.
    game::CharacterController* place(Kind kind, bool left, float x) {
        engine::GameObject* go = world.instantiate(content::fighterTemplateName(kind, left), {x, 0.02f});
        if (left) gc->Addpeople_Left(go, 1);
        else gc->Addpeople_Right(go, 1);
        return go->getComponent<game::CharacterController>();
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

    static game::Blance* piece(game::CharacterController* c, game::BodyPart part) {
        for (auto& o : c->body)
            if (o)
                if (auto* b = o->getComponent<game::Blance>(); b && b->body == part) return b;
        return nullptr;
    }
};
