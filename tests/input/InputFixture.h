/*
 * Runs input through a whole world and records what arrives on the other side. A test queues input
 * or plays a script, steps the world at 60 frames per second, then compares the probe's log. Each
 * entry starts with its frame number, as in "2 pause", so timing is checked along with order.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

// Writes down, frame by frame, what the game would read from Input and the messages it gets.
struct InputProbe : engine::Component {
    std::vector<std::string> log;
    void note(const std::string& s) { log.push_back(std::to_string(engine::Time::frameCount()) + " " + s); }
    void update() override {
        using engine::Input;
        if (Input::getMouseButtonDown(0)) note("down");
        if (Input::getMouseButtonUp(0)) note("up");
        if (Input::getKeyDown(engine::Key::G)) note("G down");
        if (Input::getKeyUp(engine::Key::G)) note("G up");
    }
    void onPointerDown() override { note("pointer down"); }
    void onPointerUp() override { note("pointer up"); }
    void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
    void onApplicationFocus(bool f) override { note(f ? "focus" : "blur"); }
};

// A headless world of 1280x720 with the input system.
class InputTest : public ::testing::Test {
protected:
    engine::World world;
    // This is initialised from the world, so it must stay declared after it: members are built in
    // declaration order.
    engine::InputSystem& input = world.system<engine::InputSystem>();
    static constexpr float kFrame = 1.0f / 60.0f;

    InputProbe* probe(const std::string& name = "probe") {
        return engine::GameObject::create(name)->addComponent<InputProbe>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
};
