#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// A perspective camera stands `planeDistance` in front of the field's plane and sees
// distance x tan(fov / 2) units above and below its centre there.
TEST_F(RenderTest, APerspectiveViewMapsPixelsOntoTheFieldsPlane) {
    Camera* cam = camera({3, -2}, 5);
    EXPECT_EQ(cam->projection(), Camera::Projection::Orthographic) << "a new camera";
    cam->setProjection(Camera::Projection::Perspective);
    cam->setFieldOfView(90);
    cam->setPlaneDistance(4);  // half height 4 x tan(45) = 4 units: 90 pixels a unit
    EXPECT_NEAR(cam->viewHalfHeight(), 4, 1e-5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5) << "kept for a switch back";

    struct Case {
        Vec2 screen;
        float depth;  // in front of the camera
        Vec2 world;
    };
    const float halfW = 4.f * 1280 / 720;
    const Case cases[] = {
        {{640, 360}, 4, {3, -2}},  {{0, 0}, 4, {3 - halfW, -6}},
        {{640, 450}, 4, {3, -1}},  {{640, 450}, 2, {3, -1.5f}},  // half-way to the plane the view is half as wide
        {{0, 0}, 0, {3, -2}},                                    // at the camera itself every pixel is its centre
        {{1280, 720}, 0, {3, -2}},
    };
    for (const Case& c : cases) {
        Vec2 w = cam->screenToWorldAt(c.screen, c.depth);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << " at depth " << c.depth;
        EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.screen.y << " at depth " << c.depth;
        if (c.depth == 4) {
            EXPECT_NEAR(cam->screenToWorld(c.screen).x, c.world.x, 1e-4f) << "the plane is the default";
            Vec2 back = cam->worldToScreen(c.world);
            EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
            EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        }
    }
    // An orthographic view is the same at every depth.
    cam->setProjection(Camera::Projection::Orthographic);
    EXPECT_EQ(cam->screenToWorldAt({0, 0}, 0), cam->screenToWorld({0, 0}));
    EXPECT_NEAR(cam->screenToWorld({0, 0}).y, -7, 1e-4f);
}

TEST_F(RenderTest, PerspectiveValuesStayUsable) {
    Camera* cam = camera();
    cam->setProjection(Camera::Projection::Perspective);
    for (float fov : {0.f, -5.f, 180.f, 1e9f, std::nanf("")}) {
        cam->setFieldOfView(fov);
        EXPECT_GT(cam->fieldOfView(), 0) << fov;
        EXPECT_LT(cam->fieldOfView(), 180) << fov;
        EXPECT_TRUE(std::isfinite(cam->viewHalfHeight()) && cam->viewHalfHeight() > 0) << fov;
    }
    for (float d : {0.f, -1.f, std::nanf("")}) {
        cam->setPlaneDistance(d);
        EXPECT_GT(cam->planeDistance(), 0) << d;
    }
}

// The picture of a perspective view is the orthographic picture of the same half height.
TEST_F(RenderTest, APerspectiveViewDrawsWhatItsFieldOfViewShows) {
    render().useOffscreen(100, 100);
    Camera* cam = camera({}, 5);
    sprite(kRed, {-2, 0});
    sprite(kGreen, {2, 3});
    frames(1);
    std::vector<Color32> flat;
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 3) flat.push_back(render().pixel(x, y));
    cam->setProjection(Camera::Projection::Perspective);
    cam->setPlaneDistance(5);
    cam->setFieldOfView(90);  // 5 x tan(45): the same five units above and below
    frames(1);
    size_t i = 0;
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 3) ASSERT_EQ(render().pixel(x, y), flat[i++]) << x << "," << y;
    // A narrower field of view shows the field larger: the red sprite's edge moves outward.
    EXPECT_EQ(render().pixel(24, 50), kBlack);
    cam->setFieldOfView(2 * std::atan(0.5f) * 180 / 3.14159265f);  // half height 2.5
    frames(1);
    EXPECT_EQ(render().pixel(1, 50), kRed);
    EXPECT_EQ(render().pixel(50, 50), kBlack);
}
