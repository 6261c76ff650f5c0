#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

// A headless world with a 1920x1080 screen (one canvas unit = one pixel) and builders of UI objects.
inline engine::EngineConfig screenConfig(int w, int h) {
    engine::EngineConfig c;
    c.windowWidth = w;
    c.windowHeight = h;
    return c;
}

// A rect of `size` whose pivot sits at `pos` from the anchor point, anchored at one point.
inline engine::RectTransform* place(engine::GameObject* go, engine::Vec2 size, engine::Vec2 pos,
                                    engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = go->getComponent<engine::RectTransform>();
    if (!rt) rt = go->addComponent<engine::RectTransform>();
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

class UITest : public ::testing::Test {
protected:
    explicit UITest(engine::EngineConfig config = screenConfig(1920, 1080)) : world(std::move(config)) {}

    engine::Canvas* makeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        auto* go = engine::GameObject::create(name);
        auto* c = go->addComponent<engine::Canvas>();
        c->setSortOrder(sortOrder);
        return c;
    }
    engine::Image* makeImage(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 pos) {
        auto* go = engine::GameObject::create(name, parent);
        place(go, size, pos);
        return go->addComponent<engine::Image>();
    }
    // An image with a button, centred at pos (screen pixels from the screen's centre at 1920x1080).
    engine::Button* makeButton(const std::string& name, engine::Transform* parent, engine::Vec2 pos = {0, 0},
                               engine::Vec2 size = {200, 100}) {
        auto* img = makeImage(name, parent, size, pos);
        return img->gameObject().addComponent<engine::Button>();
    }
    engine::UISystem& ui() { return world.system<engine::UISystem>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(1.0f / 60.0f);
    }
    // Screen centre at 1920x1080.
    static constexpr engine::Vec2 kCentre{960, 540};

    engine::World world;
};
