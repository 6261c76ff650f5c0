#pragma once
// A headless world with the layer plan, the item and fighter templates, a flat floor whose top is
// y = 0, the battle state, and stand-ins for what items hurt: a body piece, a machine, a pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/HeadlessWorldTest.h"
#include "content/Layers.h"
#include "state/GameLayers.h"
#include "content/fighters/FighterTemplates.h"
#include "content/items/ItemTemplates.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CharacterController.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/GameController.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"

// Records every hit it takes.
struct FakePiece : engine::Component, game::IBodyDamage {
    // "how" names the damage method that was called. Armor and shield calls carry no force, so
    // theirs is stored as 0.
    struct Hit {
        std::string how;
        int value, force;
    };
    std::vector<Hit> hits;
    // Empty unless a test sets it. fighterTrunk then returns null and the label stays empty, which
    // is how a piece without a fighter is played.
    engine::Ref<engine::Rigidbody2D> trunk;
    std::string label;
    void TakeDamage(int d, int f) override { hits.push_back({"damage", d, f}); }
    void TakeDamage_Stab(int d, int f) override { hits.push_back({"stab", d, f}); }
    void TakeDamage_Armor(int h) override { hits.push_back({"armor", h, 0}); }
    void TakeDamage_Shield(int h) override { hits.push_back({"shield", h, 0}); }
    engine::Rigidbody2D* fighterTrunk() const override { return trunk.get(); }
    std::string fighterLabel() const override { return label; }
};
struct FakeMachine : engine::Component, game::IMachineDamage {
    std::vector<int> hits;
    void TakeDamage(int d) override { hits.push_back(d); }
};
struct FakePet : engine::Component, game::IPetDamage {
    std::vector<int> hits;
    void TakeDamage(int d) override { hits.push_back(d); }
};

class ItemTest : public HeadlessWorldTest {
protected:
    void SetUp() override {
        quiet();
        startAs(7);
        content::applyLayers(world);
        content::registerFighters(world);
        content::items::registerItems(world);
        addBattleState();
    }
    engine::GameObject* make(game::ItemKind kind, bool left, engine::Vec2 at = {0, 0}) {
        const auto& k = game::itemKind(kind);
        return world.instantiate(std::string(left ? k.leftTemplate : k.rightTemplate), at);
    }
    // Spawns just above the floor's top, so call floor() first if the fighter is to stand. It is
    // also entered with the game controller on its own side.
    game::CharacterController* fighter(bool left, float x) {
        engine::GameObject* go =
            world.instantiate(content::fighterTemplateName(content::FighterKindId::Ragdoll, left), {x, 0.02f});
        if (left) gc->Addpeople_Left(go, 1);
        else gc->Addpeople_Right(go, 1);
        return go->getComponent<game::CharacterController>();
    }
    // A body-piece stand-in with a collider, on a fighter layer.
    FakePiece* piece(engine::Vec2 at, int layerIndex = game::layer::PlayerLeft, bool dynamic = false) {
        auto* o = engine::GameObject::create("Piece");
        o->setLayer(layerIndex);
        o->transform().setPosition(at);
        if (dynamic) o->addComponent<engine::Rigidbody2D>();
        o->addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        return o->addComponent<FakePiece>();
    }
};
