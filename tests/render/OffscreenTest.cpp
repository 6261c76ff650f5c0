#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PngFile.h"
#include "RenderFixture.h"
#include "engine/render/ParticleEmitter.h"

using namespace engine;

namespace {
// 100 x 100 pixels over a camera of size 5: 10 pixels a unit, world (0, 0) at pixel (50, 50).
constexpr int kView = 100;

std::string tempPng(const char* name) { return tempPngPath(std::string("render_") + name); }
}  // namespace

TEST_F(RenderTest, OffscreenDrawsSpritesInSortingOrderThenCreation) {
    render().useOffscreen(kView, kView);
    camera();
    sprite(kRed, {-2, 0});
    sprite(kGreen, {2, 0}, 5);
    sprite(kBlue, {2.5f, 0}, 1);  // later but lower: under the green one
    sprite(kRed, {0, 3}, 1);
    sprite(kBlue, {0, 3}, 1);  // same order: the later one is on top
    frames(1);

    struct Probe {
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {30, 50, kRed},    // centre of the left sprite
        {25, 45, kRed},    // its lower-left pixel
        {24, 50, kBlack},  // just outside it
        {72, 50, kGreen},  // where green and blue overlap
        {78, 50, kBlue},   // blue alone
        {50, 80, kBlue},   // equal order, created later
        {5, 5, kBlack},    // background
    };
    for (const Probe& p : probes) EXPECT_EQ(render().pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST_F(RenderTest, MirrorsByScaleOrFlipAndTintsAndHidesInactive) {
    render().useOffscreen(kView, kView);
    camera();
    // Left half red, right half blue; pivot on the left edge, so a mirror swings it to the left.
    auto tex = Texture2D::create(10, 10, kRed);
    for (int x = 5; x < 10; ++x)
        for (int y = 0; y < 10; ++y) tex->setPixel(x, y, kBlue);
    auto split = Sprite::create(tex, RectInt{0, 0, 10, 10}, {0, 0.5f}, 10);

    struct Case {
        float scaleX;
        bool flipX;
        Color32 atLeft, atRight;  // pixels at world x -0.9 and +0.9
        int pivotSide;            // the pixel just beside the pivot edge
    };
    const Case cases[] = {
        {1, false, kBlack, kBlue, 50},
        {-1, false, kBlue, kBlack, 49},
        {1, true, kBlue, kBlack, 49},
        {-1, true, kBlack, kBlue, 50},
    };
    for (const Case& c : cases) {
        auto* go = GameObject::create("Split");
        go->transform().setLocalScale({c.scaleX, 1});
        auto* r = go->addComponent<SpriteRenderer>();
        r->setSprite(split);
        r->setFlipX(c.flipX);
        frames(1);
        EXPECT_EQ(render().pixel(41, 50), c.atLeft) << "scale " << c.scaleX << " flip " << c.flipX;
        EXPECT_EQ(render().pixel(59, 50), c.atRight) << "scale " << c.scaleX << " flip " << c.flipX;
        EXPECT_EQ(render().pixel(c.pivotSide, 50), kRed) << "the pivot edge stays red";
        world.destroy(go);
    }

    auto* tinted = sprite(Color32{255, 255, 255, 255}, {-3, -3});
    tinted->setColor(Color(1, 0, 0, 1));
    auto* hidden = sprite(kGreen, {3, -3});
    hidden->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(render().pixel(20, 20), kRed);
    EXPECT_EQ(render().pixel(80, 20), kBlack);
}

TEST_F(RenderTest, MainTextureReplacesTheSpritesTexture) {
    render().useOffscreen(kView, kView);
    camera();
    auto* r = sprite(kRed, {});
    auto own = r->sprite()->texture()->copy();
    own->setPixel(5, 5, kBlue);
    r->setMainTexture(own);
    frames(1);
    EXPECT_EQ(render().pixel(50, 50), kBlue);
    EXPECT_EQ(render().pixel(46, 46), kRed);
    EXPECT_EQ(own->uploadCount(), 1);
    EXPECT_EQ(r->sprite()->texture()->uploadCount(), 0);
}

TEST_F(RenderTest, ScreenPassDrawsOverTheWorldWithFills) {
    render().useOffscreen(kView, kView);
    camera();
    sprite(kRed, {0, 0}, 0, 100, 100);  // covers the whole view
    auto tex = Texture2D::create(4, 2, kGreen);
    tex->setPixel(3, 0, kBlue);
    tex->setPixel(3, 1, kBlue);

    render().drawScreenRect({0, 0, 20, 10}, Color::white());
    render().drawScreenQuad(tex, {}, {60, 80, 40, 20}, Color::white(),
                            ScreenFill{ScreenFill::Method::Horizontal, 0.5f, false});
    render().drawScreenQuad(tex, {}, {60, 50, 40, 20}, Color::white(),
                            ScreenFill{ScreenFill::Method::Horizontal, 0.5f, true});
    render().drawScreenQuad(tex, RectInt{3, 0, 1, 2}, {0, 50, 10, 10});  // source rectangle
    render().drawScreenRect({0, 30, 10, 10}, Color(0, 0, 1, 0.5f));      // blended
    EXPECT_EQ(render().queuedScreenCommands(), 5u);
    frames(1);
    EXPECT_EQ(render().queuedScreenCommands(), 0u);

    const Color32 kWhite{255, 255, 255, 255};
    EXPECT_EQ(render().pixel(5, 5), kWhite);  // lower-left origin
    EXPECT_EQ(render().pixel(25, 5), kRed);
    EXPECT_EQ(render().pixel(65, 90), kGreen);  // left half kept
    EXPECT_EQ(render().pixel(85, 90), kRed);    // clipped away
    EXPECT_EQ(render().pixel(65, 60), kRed);    // right half kept
    EXPECT_EQ(render().pixel(95, 60), kBlue);
    EXPECT_EQ(render().pixel(5, 55), kBlue);
    Color32 mix = render().pixel(5, 35);
    EXPECT_NEAR(mix.r, 128, 1);
    EXPECT_NEAR(mix.b, 128, 1);

    frames(1);  // the queue was for one frame
    EXPECT_EQ(render().pixel(5, 5), kRed);
}

TEST_F(RenderTest, ParticlesAreDrawnWithTheWorld) {
    render().useOffscreen(kView, kView);
    camera();
    auto* go = GameObject::create("Emitter");
    auto* e = go->addComponent<ParticleEmitter>();
    ParticleSettings s;
    s.count = 0;
    s.speed = 0;
    s.size = 1;
    s.lifetime = 10;
    s.color = s.endColor = Color(0, 1, 0, 1);
    e->setSettings(s);
    e->emit(1);
    frames(1);
    EXPECT_EQ(render().pixel(50, 50), kGreen);
    EXPECT_EQ(render().pixel(50, 60), kBlack);
}

TEST_F(RenderTest, ScreenshotWritesAPngOfTheFrame) {
    render().useOffscreen(40, 20);
    camera({}, 1);
    sprite(kRed, {-1, 0}, 0, 10, 20);  // left half of the view, 20 pixels a unit
    render().drawScreenRect({30, 15, 10, 5}, Color(0, 0, 1, 1));
    frames(1);

    std::string path = tempPng("frame");
    ASSERT_TRUE(render().saveScreenshot(path));
    PngFile png(path);
    std::remove(path.c_str());
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, 40u);
    ASSERT_EQ(png.height, 20u);
    EXPECT_EQ(png.at(5, 10), kRed);     // left
    EXPECT_EQ(png.at(25, 10), kBlack);  // right
    EXPECT_EQ(png.at(35, 2), kBlue);    // top row first: the screen rect sits at the top right

    EXPECT_FALSE(render().saveScreenshot("/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, ScreenshotWorksWithoutAnOffscreenTarget) {
    camera();
    sprite(kRed, {}, 0, 100, 100);
    frames(1);
    std::string path = tempPng("null");
    EXPECT_FALSE(render().savePng(path)) << "no offscreen frame";
    ASSERT_TRUE(render().saveScreenshot(path)) << "drawn once at the configured size";
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::remove(path.c_str());
}

TEST_F(RenderTest, WindowBackEndDrawsAndPresents) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // never a real display from a test
    if (!render().openWindow("test", 64, 48)) GTEST_SKIP() << "no video driver";
    EXPECT_EQ(render().backend(), RenderSystem::Backend::Window);
    EXPECT_TRUE(render().window());
    EXPECT_EQ(render().viewWidth(), 64);
    camera();
    auto* r = sprite(kRed, {});
    frames(2);
    EXPECT_EQ(r->sprite()->texture()->uploadCount(), 1);
    std::string path = tempPng("window");
    EXPECT_TRUE(render().saveScreenshot(path));
    EXPECT_EQ(r->sprite()->texture()->uploadCount(), 1) << "a screenshot is not the frame's upload";
    std::remove(path.c_str());
    render().closeWindow();
    EXPECT_EQ(render().backend(), RenderSystem::Backend::Null);
    EXPECT_FALSE(render().window());
}

TEST_F(RenderTest, EqualOrdersStackByCreationAcrossSpritesAndParticles) {
    render().useOffscreen(kView, kView);
    camera();
    auto emitterAt = [](Vec2 at, Color c) {
        auto* go = GameObject::create("Emitter");
        go->transform().setPosition(at);
        auto* e = go->addComponent<ParticleEmitter>();
        ParticleSettings s;
        s.count = 0;
        s.speed = 0;
        s.size = 1;
        s.lifetime = 10;
        s.sortingOrder = 3;
        s.color = s.endColor = c;
        e->setSettings(s);
        e->emit(1);
    };
    emitterAt({-2, 0}, Color(0, 1, 0, 1));
    sprite(kRed, {-2, 0}, 3);  // made after the particle: on top of it
    sprite(kRed, {2, 0}, 3);
    emitterAt({2, 0}, Color(0, 1, 0, 1));  // made after the sprite: on top of it
    frames(1);
    EXPECT_EQ(render().pixel(30, 50), kRed);
    EXPECT_EQ(render().pixel(70, 50), kGreen);
}

TEST_F(RenderTest, ScreenshotAtFrameEndShowsTheWholeFrame) {
    struct Case {
        const char* name;
        bool offscreen;
    };
    for (const Case& c : {Case{"null", false}, Case{"offscreen", true}}) {
        SCOPED_TRACE(c.name);
        if (c.offscreen) render().useOffscreen(40, 20);
        else render().useNull();
        camera({}, 1);
        auto* r = sprite(Color32{255, 255, 255, 255}, {}, 0, 100, 100);  // the whole view
        frames(1);

        std::string path = tempPng(c.name);
        std::vector<bool> results;
        render().saveScreenshotAtFrameEnd(path, [&](bool saved) { results.push_back(saved); });
        render().saveScreenshotAtFrameEnd("/nonexistent-dir/x.png", [&](bool saved) { results.push_back(saved); });
        EXPECT_EQ(render().pendingScreenshots(), 2u);
        r->setColor(Color(0, 0, 1, 1));  // tinted later in the same frame
        render().drawScreenRect({0, 0, 4, 4}, Color(0, 1, 0, 1));
        EXPECT_TRUE(results.empty()) << "nothing is saved before the frame is drawn";
        frames(1);
        EXPECT_EQ(results, (std::vector<bool>{true, false}));
        EXPECT_EQ(render().pendingScreenshots(), 0u);

        PngFile png(path);
        std::remove(path.c_str());
        ASSERT_TRUE(png.ok);
        unsigned w = c.offscreen ? 40 : 1280, h = c.offscreen ? 20 : 720;
        EXPECT_EQ(png.width, w);
        EXPECT_EQ(png.at(w / 2, h / 2), kBlue) << "the change made after the request";
        EXPECT_EQ(png.at(1, h - 2), kGreen) << "the UI's rectangle of this frame";
        frames(1);
        EXPECT_EQ(results.size(), 2u) << "each request is answered once";
        world.destroy(&r->gameObject());
        world.destroy(&Camera::main()->gameObject());
        frames(1);
    }
}

TEST_F(RenderTest, QuadsBeyondThePixelRangeAreClippedNotLost) {
    render().useOffscreen(kView, kView);
    camera();
    struct Case {
        const char* name;
        Vec2 at;
        float scale;
        Color32 centre;  // the view's middle pixel afterwards
    };
    const Case cases[] = {
        {"far larger than the view", {0, 0}, 1e9f, kRed},
        {"far off to the side", {1e12f, -1e12f}, 1, kBlack},
        {"huge and far off", {-1e15f, 0}, 1e9f, kBlack},
        {"corners past the float range", {0, 0}, 1e38f, kBlack},  // infinite in pixels: nothing to cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = sprite(kRed, c.at);
        r->transform().setLocalScale({c.scale, c.scale});
        frames(1);
        EXPECT_EQ(render().pixel(50, 50), c.centre);
        world.destroy(&r->gameObject());
    }
}

TEST_F(RenderTest, OnDemandOffscreenDrawsOnlyTheFramesAPictureWants) {
    render().useOffscreen(40, 20);
    render().setDrawOnDemand(true);
    camera({}, 1);
    SpriteRenderer* moving = sprite(kRed, {-1, 0}, 0, 10, 20);
    frames(5);
    EXPECT_EQ(render().framesDrawn(), 0);

    std::string path = tempPng("ondemand");
    bool saved = false;
    render().saveScreenshotAtFrameEnd(path, [&](bool ok) { saved = ok; });
    frames(1);
    EXPECT_TRUE(saved);
    EXPECT_EQ(render().framesDrawn(), 1);
    frames(3);
    EXPECT_EQ(render().framesDrawn(), 1);

    // A picture taken later shows the latest frame, not the one drawn for the last picture.
    moving->transform().setPosition({1, 0});
    frames(1);
    ASSERT_TRUE(render().saveScreenshot(path));
    PngFile png(path);
    std::remove(path.c_str());
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.at(10, 10), kBlack);
    EXPECT_EQ(png.at(30, 10), kRed);
    EXPECT_EQ(render().framesDrawn(), 2);
}

TEST_F(RenderTest, OffscreenDrawsThroughSdlsRendererAndFallsBackWithoutEgl) {
    struct Case {
        const char* name;
        const char* eglLibrary;  // null: the system's
        bool software;
    };
    for (const Case& c : {Case{"EGL", nullptr, false}, Case{"no EGL", "/nonexistent/libEGL.so", true}}) {
        SCOPED_TRACE(c.name);
        if (c.eglLibrary) setenv("SDL_VIDEO_EGL_DRIVER", c.eglLibrary, 1);
        render().useOffscreen(kView, kView);
        if (c.eglLibrary) unsetenv("SDL_VIDEO_EGL_DRIVER");
        if (!c.software && render().rendererName() == "software") GTEST_SKIP() << "no EGL device here";
        EXPECT_EQ(render().rendererName() == "software", c.software) << render().rendererName();
        camera();
        auto* r = sprite(kRed, {-2, 0});
        frames(1);
        EXPECT_EQ(render().pixel(30, 50), kRed);
        EXPECT_EQ(render().pixel(70, 50), kBlack);
        world.destroy(&r->gameObject());
        world.destroy(&Camera::main()->gameObject());
        render().useNull();
        frames(1);
    }
}

// A shaded sprite (the sky) runs from its bottom colour to its top one through every path a quad
// takes: small and blended, large and unblended, cut to the view, flipped, tinted; through GL and
// through SDL's software renderer.
TEST_F(RenderTest, AShadedSpriteRunsFromItsBottomColourToItsTop) {
    const Color bottom(0, 0, 1, 1), top(1, 1, 0, 1);
    struct Shape {
        const char* name;
        Vec2 scale;
        bool flipY;
        Color tint;
    };
    const Shape shapes[] = {
        {"small, blended", {6, 6}, false, Color::white()},
        {"covering the view, unblended", {14, 6}, false, Color::white()},
        {"far wider than the view, cut", {1e6f, 6}, false, Color::white()},
        {"far taller than the view, cut", {6, 1e5f}, false, Color::white()},
        {"flipped", {6, 6}, true, Color::white()},
        {"tinted", {14, 6}, false, Color(0.5f, 1, 1, 1)},
    };
    for (const char* egl : {static_cast<const char*>(nullptr), "/nonexistent/libEGL.so"}) {
        if (egl) setenv("SDL_VIDEO_EGL_DRIVER", egl, 1);
        render().useOffscreen(kView, kView);
        if (egl) unsetenv("SDL_VIDEO_EGL_DRIVER");
        SCOPED_TRACE(render().rendererName());
        camera();
        for (const Shape& c : shapes) {
            SCOPED_TRACE(c.name);
            auto* r = sprite(kRed, {});
            r->transform().setLocalScale(c.scale);
            r->setFlipY(c.flipY);
            r->setColor(c.tint);
            r->setShading(bottom, top);
            frames(1);
            // Centred on pixel row 50, 10 rows a unit (rows counted up from the bottom).
            const float low = 50 - 5 * c.scale.y, rows = 10 * c.scale.y;
            for (int y : {21, 35, 50, 65, 79}) {
                float f = (y + 0.5f - low) / rows;
                Color32 want(Color::lerp(bottom, top, c.flipY ? 1 - f : f) * c.tint);
                for (int x : {23, 50, 77}) {
                    Color32 got = render().pixel(x, y);
                    EXPECT_NEAR(got.r, want.r, 8) << x << ", " << y;
                    EXPECT_NEAR(got.g, want.g, 8) << x << ", " << y;
                    EXPECT_NEAR(got.b, want.b, 8) << x << ", " << y;
                }
            }
            if (low > 10) { EXPECT_EQ(render().pixel(50, 10), kBlack) << "nothing below it"; }
            world.destroy(&r->gameObject());
        }
        world.destroy(&Camera::main()->gameObject());
        render().useNull();
        frames(1);
    }
}

TEST_F(RenderTest, PackedTexturesKeepTheirEdgesAndFollowChangesOfSize) {
    render().useOffscreen(kView, kView);
    camera();
    // Two sprites side by side, each a texture of its own: neither samples its neighbour's texels.
    sprite(kRed, {-0.5f, 0});
    auto* right = sprite(kBlue, {0.5f, 0});
    frames(1);
    const int columns[] = {39, 40, 49, 50, 59, 60};
    const Color32 expected[] = {kBlack, kRed, kRed, kBlue, kBlue, kBlack};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(render().pixel(columns[i], 50), expected[i]) << columns[i];
    // A texture replaced by a larger one of another colour is drawn anew (one texel a pixel).
    auto bigger = Texture2D::create(20, 20, kGreen);
    bigger->setPixel(19, 19, kRed);
    right->setSprite(Sprite::create(bigger, RectInt{0, 0, 20, 20}, {0.5f, 0.5f}, 10));
    frames(1);
    EXPECT_EQ(render().pixel(45, 40), kGreen);
    EXPECT_EQ(render().pixel(63, 59), kGreen);
    EXPECT_EQ(render().pixel(64, 59), kRed);
    EXPECT_EQ(render().pixel(44, 50), kRed) << "the left sprite shows beside it";
}

// Large opaque quads go unblended and the field under a full-width opaque panel is clipped away:
// neither may change a pixel.
TEST_F(RenderTest, OpaqueQuadsAndCoveringPanelsLeaveThePictureAsBlended) {
    constexpr int kBig = 200;  // 20 units a side: a full-view sprite is a large quad
    render().useOffscreen(kBig, kBig);
    camera({}, 10);
    sprite(kRed, {0, 0}, 0, 200, 200);
    auto* holed = sprite(kGreen, {0, 0}, 1, 150, 150);  // opaque but for one texel
    holed->sprite()->texture()->setPixel(0, 0, Color32{0, 0, 0, 0});
    sprite(Color32{0, 0, 255, 128}, {5, 5}, 2, 40, 40);  // half blue, over the green

    render().drawScreenRect({0, 0, kBig, 20}, Color::white());          // opaque, full width
    render().drawScreenRect({0, 170, kBig, 30}, Color(0, 0, 0, 0.5f));  // translucent, full width
    render().drawScreenRect({0, 40, kBig - 1, 20}, Color(1, 1, 0, 1));  // opaque, one column short
    frames(1);

    const Color32 kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};
    EXPECT_EQ(render().pixel(100, 19), kWhite);
    EXPECT_EQ(render().pixel(100, 20), kRed);  // the row just above the panel
    EXPECT_EQ(render().pixel(100, 50), kYellow);
    EXPECT_EQ(render().pixel(kBig - 1, 50), kRed);  // beside the short panel the field shows
    EXPECT_EQ(render().pixel(25, 25), kRed);        // the green sprite's clear texel
    EXPECT_EQ(render().pixel(26, 26), kGreen);
    Color32 dim = render().pixel(100, 185);  // the field through the translucent panel
    EXPECT_NEAR(dim.r, 128, 1);
    EXPECT_EQ(dim.g, 0);
    Color32 mix = render().pixel(150, 150);
    EXPECT_NEAR(mix.g, 127, 1);
    EXPECT_NEAR(mix.b, 128, 1);
}

// The offscreen frame is drawn into a texture of its own: it must still read back as a window's
// frame would, opaque, with flat quads whose edges fall on pixel centres covering the same rows.
TEST_F(RenderTest, OffscreenFrameReadsBackOpaqueAndCoversRowsAsAWindowFrame) {
    render().useOffscreen(kView, kView);
    camera()->setBackground(Color(0, 0, 0, 0.25f));
    render().drawScreenRect({10, 10.5f, 20, 10}, Color::white());  // top and bottom on row centres
    render().drawScreenRect({40, 20, 20, 10}, Color(1, 0, 0, 0.5f));
    frames(1);

    const Color32 kWhite{255, 255, 255, 255};
    struct Probe {
        int x, y;  // y from the bottom, as pixel() counts
        Color32 expected;
    };
    const Probe probes[] = {
        {15, 9, kBlack},  {15, 10, kWhite},  // the row whose centre is on the bottom edge is in
        {15, 19, kWhite}, {15, 20, kBlack},  // the row whose centre is on the top edge stays out
        {50, 5, kBlack},                     // the translucent background reads back opaque
    };
    for (const auto& p : probes) EXPECT_EQ(render().pixel(p.x, p.y), p.expected) << p.x << ", " << p.y;
    Color32 blended = render().pixel(50, 25);
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_EQ(blended.a, 255) << "blended over a translucent background";
}
