#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;

TEST_F(RenderTest, ScreenAndWorldRoundTrip) {
    // Null back end: the view is the configured 1280 x 720.
    Camera* cam = camera({3, -2}, 5);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    struct Case {
        Vec2 screen, world;
    };
    const float halfW = 5.f * 1280 / 720;
    const Case cases[] = {
        {{640, 360}, {3, -2}},
        {{0, 0}, {3 - halfW, -7}},
        {{1280, 720}, {3 + halfW, 3}},
        {{640, 432}, {3, -1}},  // 72 pixels a unit, y up
    };
    for (const Case& c : cases) {
        Vec2 w = cam->screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        Vec2 back = cam->worldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }

    cam->setOrthographicSize(2.5f);  // zooming in halves the world span of a pixel
    EXPECT_NEAR(cam->screenToWorld({640, 432}).y, -1.5f, 1e-4f);
    cam->setOrthographicSize(-1);
    EXPECT_GT(cam->orthographicSize(), 0);
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::create("Other")->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = camera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    world.destroy(&plain->gameObject());
    frames(1);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ViewFollowsTheOffscreenSize) {
    Camera* cam = camera({}, 5);
    render().useOffscreen(200, 100);
    EXPECT_EQ(cam->pixelWidth(), 200);
    Vec2 w = cam->screenToWorld({0, 0});
    EXPECT_NEAR(w.x, -10, 1e-4f);
    EXPECT_NEAR(w.y, -5, 1e-4f);
}
