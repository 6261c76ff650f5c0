/*
 * Gives drawing tests a world of their own and the helpers to fill it: a camera tagged as the main
 * one and sprites of one flat colour. The helpers name no world when they create objects, so they
 * rely on the fixture's world already standing, which as a member it does before SetUp and the
 * test body run. Tests add objects first and then pass time with frames().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

// A headless world with helpers to build a camera and flat-coloured sprites.
class RenderTest : public ::testing::Test {
protected:
    engine::World world;
    static constexpr float kFrame = 1.0f / 60.0f;

    // Passes a fixed 1/60 s a frame, whatever the machine's speed: frames(45) is 0.75 s of game
    // time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    engine::RenderSystem& render() { return world.system<engine::RenderSystem>(); }

    // The size is half the view's height in world units: 5 on a view 720 pixels high gives 720 /
    // 10 = 72 pixels a unit.
    engine::Camera* camera(engine::Vec2 at = {}, float size = 5) {
        auto* go = engine::GameObject::create("Main Camera");
        go->setTag("MainCamera");
        go->transform().setPosition(at);
        auto* c = go->addComponent<engine::Camera>();
        c->setOrthographicSize(size);
        c->setBackground(engine::Color::black());
        return c;
    }

    // A w x h texel sprite of one colour, pivot centred, 10 texels per unit.
    static std::shared_ptr<engine::Sprite> flatSprite(engine::Color32 c, int w = 10, int h = 10) {
        // At 10 texels a unit the default 10 x 10 sprite covers one world unit a side.
        return engine::Sprite::create(engine::Texture2D::create(w, h, c), engine::RectInt{0, 0, w, h}, {0.5f, 0.5f},
                                      10);
    }

    // A new texture is made on each call, so painting one sprite's texels leaves the other sprites
    // alone.
    engine::SpriteRenderer* sprite(engine::Color32 c, engine::Vec2 at, int order = 0, int w = 10, int h = 10) {
        auto* go = engine::GameObject::create("Sprite");
        go->transform().setPosition(at);
        auto* r = go->addComponent<engine::SpriteRenderer>();
        r->setSprite(flatSprite(c, w, h));
        r->setSortingOrder(order);
        return r;
    }
};

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
