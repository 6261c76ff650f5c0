/*
 * Gives each core test its own world, stepped in frames of a sixtieth of a second, and a shared
 * log to read the order of steps from. A component made with id "a" writes lines such as "a:awake"
 * there, while updates are only counted.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// A headless world and a component that records its steps.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void note(const std::string& s) {
        // With a null log the recorder stays silent, for tests that just need some component.
        if (!log) return;
        std::string line = id;
        line += ':';
        line.append(s);
        log->push_back(std::move(line));
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { ++updates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    int updates = 0;
};

class CoreTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the world, whose teardown still writes to it
    engine::World world;
    static constexpr float kFrame = 1.0f / 60.0f;
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
};
