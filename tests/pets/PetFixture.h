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
#include "common/HeadlessWorldTest.h"

class PetTest : public HeadlessWorldTest {
protected:
    void SetUp() override {
        quiet();
        startAs(7);
        content::applyLayers(world);
        content::registerFighters(world);
        content::pets::registerPets(world);
        addBattleState();
        floor(100);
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
    static bool isUnder(engine::Transform* t, const engine::Transform* ancestor) {
        for (; t; t = t->parent())
            if (t == ancestor) return true;
        return false;
    }
};
