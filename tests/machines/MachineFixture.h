#pragma once
// A headless world with the layer plan, the fighter and machine templates, a flat floor whose top
// is y = 0, the battle state, and stand-ins: plain projectiles under the machines' projectile
// names (they fly and hurt nothing), and enemies with an aim point.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/MachineManager.h"
#include "content/Layers.h"
#include "content/fighters/FighterTemplates.h"
#include "content/machines/MachineTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "state/GameController.h"
#include "state/GameLayers.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "common/HeadlessWorldTest.h"

class MachineTest : public HeadlessWorldTest {
protected:
    using MT = game::MachineType;
    static constexpr MT kKinds[5] = {MT::Ballista, MT::Trebuchet, MT::Canon, MT::Hwacha, MT::Panzer};

    std::vector<double> eventTimes;  // game time of each line
    std::vector<std::string> errors;

    void SetUp() override {
        quiet(false);
        engine::events::setSink([this](const std::string& line) {
            events.push_back(line);
            eventTimes.push_back(world.time());
        });
        startAs(7);
        content::applyLayers(world);
        content::registerFighters(world);
        content::machines::registerMachines(world);
        if (standInShots()) registerStandInShots();
        addBattleState();
    }
    virtual bool standInShots() const { return true; }

    void registerStandInShots() {
        for (MT k : kKinds)
            for (bool left : {true, false})
                world.registerTemplate(content::machines::projectileTemplateName(k, left), [left] {
                    auto* o = engine::GameObject::create("StandInShot");
                    o->setLayer(left ? game::layer::BulletLeft : game::layer::BulletRight);
                    o->addComponent<engine::Rigidbody2D>()->setGravityScale(0);
                    o->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
                    return o;
                });
    }

    engine::GameObject* floor(float halfWidth = 80) { return HeadlessWorldTest::floor(halfWidth); }

    game::MachineManager* machine(MT kind, bool left, float x, bool count = true) {
        engine::GameObject* go =
            world.instantiate(content::machines::machineTemplateName(kind, left), {x, left ? 2.7f : 2.7f});
        if (count) {
            if (left) gc->Addpeople_Left(go, 1);
            else gc->Addpeople_Right(go, 1);
        }
        return go->getComponent<game::MachineManager>();
    }
    // An object carrying a side's fighter tag with an aim point (child 1) at `at`; static, so
    // it stays where it is put.
    engine::GameObject* enemy(bool left, engine::Vec2 at, bool aimPoint = true) {
        auto* o = engine::GameObject::create("Target");
        o->setTag(std::string(left ? game::tag::FighterLeft : game::tag::FighterRight));
        o->transform().setPosition(at);
        engine::GameObject::create("Child0", &o->transform());
        if (aimPoint) engine::GameObject::create("Aim", &o->transform());
        return o;
    }

    // Game times of the lines equal to `line`.
    std::vector<double> timesOf(const std::string& line) const {
        std::vector<double> out;
        for (size_t k = 0; k < events.size(); ++k)
            if (events[k] == line) out.push_back(eventTimes[k]);
        return out;
    }
    // What the Battle button does to the machines: both start lists, the battle flag.
    void battle() {
        gm->isBattle = true;
        gm->m_StartAction_L.fire();
        gm->m_StartAction_R.fire();
    }
    std::vector<engine::GameObject*> shots() const {
        std::vector<engine::GameObject*> out;
        for (auto* o : world.findObjectsOfType<engine::Rigidbody2D>())
            if (o->gameObject().layer() == game::layer::BulletLeft ||
                o->gameObject().layer() == game::layer::BulletRight)
                out.push_back(&o->gameObject());
        return out;
    }
};
