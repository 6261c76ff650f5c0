#pragma once
// A headless world with the layer plan, the fighter and pet templates, a flat floor whose top is
// y = 0, and the battle state fighters and pets subscribe and report to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/PetManager.h"
#include "content/Layers.h"
#include "content/fighters/FighterTemplates.h"
#include "content/pets/PetTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/ItemKinds.h"
#include "support/TempFolder.h"

class PetTest : public ::testing::Test {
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

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { events.push_back(line); });
        engine::Random::seed(7);
        game::GameSettings::SetSound(true);
        content::applyLayers(world);
        content::registerFighters(world);
        content::pets::registerPets(world);
        gm = engine::GameObject::create("GameManager")->addComponent<game::GameManager>();
        gc = engine::GameObject::create("GameController")->addComponent<game::GameController>();
        auto* g = engine::GameObject::create("Ground");
        g->setTag(std::string(game::tag::Ground));
        g->setLayer(game::layer::Ground);
        g->transform().setPosition({0, -1});
        g->addComponent<engine::BoxCollider2D>()->setSize({200, 2});
    }
    void TearDown() override {
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    game::PetManager* horse(bool left, float x) { return pet(game::ItemKind::Pet_Horse, left, x); }
    game::PetManager* dragon(bool left, float x) {
        game::PetManager* d = pet(game::ItemKind::Pet_Dragon, left, x);
        if (left) gc->Addpeople_Left(&d->gameObject(), 1);
        else gc->Addpeople_Right(&d->gameObject(), 1);
        return d;
    }
    game::PetManager* pet(game::ItemKind kind, bool left, float x) {
        const auto& k = game::itemKind(kind);
        engine::GameObject* go = world.instantiate(std::string(left ? k.leftTemplate : k.rightTemplate), {x, 0.02f});
        return go ? go->getComponent<game::PetManager>() : nullptr;
    }
    game::CharacterController* fighter(bool left, float x) {
        engine::GameObject* go =
            world.instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, left), {x, 0.02f});
        if (left) gc->Addpeople_Left(go, 1);
        else gc->Addpeople_Right(go, 1);
        return go->getComponent<game::CharacterController>();
    }
    // Something an enemy cast can hit: a static box on a side's fighter layer, tagged as that side's
    // fighter, with the distance point as child 1.
    engine::GameObject* target(bool left, engine::Vec2 at, engine::Vec2 size = {1, 8}) {
        auto* o = engine::GameObject::create("Target");
        o->setTag(std::string(left ? game::tag::FighterLeft : game::tag::FighterRight));
        o->setLayer(left ? game::layer::PlayerLeft : game::layer::PlayerRight);
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider2D>()->setSize(size);
        engine::GameObject::create("Child0", &o->transform());
        engine::GameObject::create("Centre", &o->transform());
        return o;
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
    static bool isUnder(engine::Transform* t, const engine::Transform* ancestor) {
        for (; t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    }
};
