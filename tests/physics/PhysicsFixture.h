/*
 * Gives the physics tests a world to fill with boxes and a floor, and a component that counts
 * contact and pointer callbacks. GoogleTest builds a new fixture for each test, so no bodies or
 * counts carry over. A test can make objects through box() and floor(), add a ContactLog where it
 * needs counts, advance with frames() and then read the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"

// Counts the contact messages its object receives.
struct ContactLog : engine::Component {
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int pointerDown = 0, pointerUp = 0;
    // Copy of the newest enter message, so a test can read it after the callback has returned. It
    // says nothing until `enter` is above 0.
    engine::Collision2D lastEnter;
    void onCollisionEnter(const engine::Collision2D& c) override {
        ++enter;
        lastEnter = c;
    }
    void onCollisionStay(const engine::Collision2D&) override { ++stay; }
    void onCollisionExit(const engine::Collision2D&) override { ++exit; }
    void onTriggerEnter(engine::Collider2D&) override { ++triggerEnter; }
    void onTriggerStay(engine::Collider2D&) override { ++triggerStay; }
    void onTriggerExit(engine::Collider2D&) override { ++triggerExit; }
    void onPointerDown() override { ++pointerDown; }
    void onPointerUp() override { ++pointerUp; }
};

// A headless world whose frames are one physics step each.
class PhysicsTest : public ::testing::Test {
protected:
    engine::World world;
    // Must stay declared after `world`: members are initialised in declaration order, and this
    // reference is taken from the finished world.
    engine::PhysicsSystem& physics = world.system<engine::PhysicsSystem>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(engine::PhysicsSystem::kFixedStep);
    }

    // A box of `size` world units, with a body unless static.
    engine::GameObject* box(const std::string& name, engine::Vec2 pos, engine::Vec2 size = {1, 1},
                            engine::BodyType type = engine::BodyType::Dynamic, int layer = 0,
                            engine::Transform* parent = nullptr) {
        // Stays open until the return, so layer, position, collider and body are all set within
        // one build scope.
        engine::World::BuildScope scope(world);
        engine::GameObject* go = engine::GameObject::create(name, parent);
        go->setLayer(layer);
        go->transform().setPosition(pos);
        go->addComponent<engine::BoxCollider2D>()->setSize(size);
        if (type != engine::BodyType::Static) go->addComponent<engine::Rigidbody2D>()->setBodyType(type);
        return go;
    }

    // A static floor along y = `y` from x = -50 to 50.
    engine::GameObject* floor(float y = 0, int layer = 0) {
        engine::World::BuildScope scope(world);
        engine::GameObject* go = engine::GameObject::create("floor");
        go->setLayer(layer);
        go->transform().setPosition({0, y});
        // The points are local and the height comes from the transform: with y = 3 the edge runs
        // from (-50, 3) to (50, 3).
        go->addComponent<engine::EdgeCollider2D>()->setPoints({{-50, 0}, {0, 0}, {50, 0}});
        return go;
    }

    // Dereferences without a check, so the object must have a Rigidbody2D; floor() and a static
    // box() add none.
    static engine::Rigidbody2D& body(engine::GameObject* go) { return *go->getComponent<engine::Rigidbody2D>(); }
};
