#pragma once
// Playing script text in a test world, and a button for scripts to press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

inline app::ScriptPlayer* playScript(engine::World& world, const std::string& text) {
    std::vector<app::ScriptCommand> cmds;
    app::ScriptError error;
    EXPECT_TRUE(app::parseScript(text, cmds, error)) << error.message;
    return app::ScriptPlayer::create(world, std::move(cmds), "test.txt");
}

// Frames until the player is done (bounded), and how many that took.
inline int runToEnd(engine::World& world, app::ScriptPlayer* p, int limit = 1000) {
    int n = 0;
    while (!p->finished() && n < limit) {
        world.runFrame(1.0f / 60.0f);
        ++n;
    }
    return n;
}

// A button of 200x100 canvas units at the middle of the screen (640, 360 on 1280x720).
inline engine::Button* makeButton(const std::string& name) {
    auto* canvasGo = engine::GameObject::create("Canvas");
    canvasGo->addComponent<engine::Canvas>();
    auto* go = engine::GameObject::create(name, &canvasGo->transform());
    go->addComponent<engine::RectTransform>()->setSizeDelta({200, 100});
    go->addComponent<engine::Image>();
    return go->addComponent<engine::Button>();
}
