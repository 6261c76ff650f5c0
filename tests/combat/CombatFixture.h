#pragma once
// A headless world with the layer plan, the projectile templates and a floor whose top is y = 0,
// plus stand-ins for what projectiles hurt: body pieces, machines and pets that record each hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Gun2D.h"
#include "combat/RangedManager.h"
#include "content/Layers.h"
#include "content/combat/ProjectileTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "fighters/interfaces/IMachineDamage.h"
#include "fighters/interfaces/IPetDamage.h"
#include "state/GameLayers.h"
#include "state/GameSettings.h"
#include "common/HeadlessWorldTest.h"

struct Hit {
    int damage;
    int force;
};

// A body piece that records its hits; `armoured` stands for the fighter behind it.
class RecordingPiece : public engine::Component, public game::IBodyDamage {
public:
    std::vector<Hit> hits;
    bool armoured = false;
    void TakeDamage(int damage, int force) override { hits.push_back({damage, force}); }
    void TakeDamage_Stab(int damage, int force) override { hits.push_back({damage, force}); }
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
    bool fighterWearsArmor() const override { return armoured; }
};

class RecordingMachine : public engine::Component, public game::IMachineDamage {
public:
    std::vector<int> hits;
    void TakeDamage(int damage) override { hits.push_back(damage); }
};

class RecordingPet : public engine::Component, public game::IPetDamage {
public:
    std::vector<int> hits;
    void TakeDamage(int damage) override { hits.push_back(damage); }
};

class CombatTest : public HeadlessWorldTest {
protected:
    void SetUp() override {
        quiet(false);
        startAs(11);
        content::applyLayers(world);
        content::registerProjectiles(world);
    }
    engine::GameObject* ground(float halfWidth = 60) { return floor(halfWidth); }

    // A piece of a fighter of that side at `at`: a box on the side's body layer.
    RecordingPiece* piece(bool left, engine::Vec2 at, bool dynamic = false) {
        auto* o = engine::GameObject::create("Piece");
        o->setLayer(left ? game::layer::PlayerLeft : game::layer::PlayerRight);
        o->transform().setPosition(at);
        if (dynamic) o->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
        else o->addComponent<engine::Rigidbody2D>()->setBodyType(engine::BodyType::Kinematic);
        o->addComponent<engine::BoxCollider2D>()->setSize({0.6f, 1.0f});
        return o->addComponent<RecordingPiece>();
    }

    // A contact message as the physics would send it to `receiver`, inside a callback.
    void touch(engine::Component& receiver, engine::GameObject& other, engine::Vec2 at = {}) {
        engine::Collision2D c;
        c.gameObject = &other;
        c.contacts.push_back({at, {0, 1}});
        engine::World::CallbackScope scope(world);
        for (auto& comp : receiver.gameObject().components())
            if (!comp->gameObject().isDestroyRequested()) comp->onCollisionEnter(c);
    }

    // Objects alive with that name.
    int alive(const std::string& name) const {
        int n = 0;
        world.forEachObject([&](engine::GameObject& o) {
            if (!o.isDestroyRequested() && o.name() == name) ++n;
        });
        return n;
    }
};
