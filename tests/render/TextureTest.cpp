/*
 * Checks textures and sprites on the CPU first, then how often the renderer sends a texture to the
 * graphics side. The plain tests need no world; the last two use the render fixture, where a
 * visible sprite has to be drawn before its texture is uploaded. They tell apart writing texels,
 * which changes only the CPU copy, and apply(), which marks them for sending.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace engine;

TEST(Texture, ReadsBackWritesAndClampsOutsideWritesToTheEdge) {
    auto t = Texture2D::create(4, 3, Color32{1, 2, 3, 4});
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 3);
    EXPECT_EQ(t->getPixel(2, 1), (Color32{1, 2, 3, 4}));

    struct Case {
        int x, y;          // written at
        int readX, readY;  // lands at
    };
    // On a 4 x 3 texture the last texel is 3, 2, and each axis is clamped by itself: 4, 1 lands at
    // 3, 1 and 100, 100 at 3, 2.
    const Case cases[] = {
        {0, 0, 0, 0},  {3, 2, 3, 2},   {1, 2, 1, 2},      // inside, corners and top row
        {-1, 1, 0, 1}, {4, 1, 3, 1},   {2, -5, 2, 0},     // past one edge
        {2, 3, 2, 2},  {-9, -9, 0, 0}, {100, 100, 3, 2},  // past the top, and both axes
    };
    uint8_t n = 10;
    for (const Case& c : cases) {
        // The colour differs for each case (n runs from 10 to 90), so a write that missed its
        // texel cannot pass on a value left by an earlier one.
        Color32 v{n, static_cast<uint8_t>(n + 1), 0, 255};
        t->setPixel(c.x, c.y, v);
        EXPECT_EQ(t->getPixel(c.readX, c.readY), v) << "write at " << c.x << "," << c.y;
        EXPECT_EQ(t->getPixel(c.x, c.y), v) << "reads clamp too";
        n += 10;
    }
    // Still 4 x 3 texels: writes outside did not grow the storage.
    EXPECT_EQ(t->pixels().size(), 12u);
    // Rows are stored bottom first.
    t->setPixel(1, 0, Color(0, 1, 0, 1));
    // Texel 1, 0 is at 0 x 4 + 1 = 1; with the top row first it would be at 2 x 4 + 1 = 9.
    EXPECT_EQ(t->pixels()[1], (Color32{0, 255, 0, 255}));
}

TEST(Texture, CopyIsIndependentAndSizesStayPositive) {
    auto a = Texture2D::create(2, 2, Color32{9, 9, 9, 9});
    auto b = a->copy();
    b->setPixel(0, 0, Color32{1, 1, 1, 1});
    EXPECT_EQ(a->getPixel(0, 0), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(b->getPixel(1, 1), (Color32{9, 9, 9, 9}));
    EXPECT_NE(a->id(), b->id());

    // Zero and negative sizes become 1, so the texture holds one texel and a list of two is
    // refused.
    auto tiny = Texture2D::create(0, -3);
    EXPECT_EQ(tiny->width(), 1);
    EXPECT_EQ(tiny->height(), 1);
    EXPECT_FALSE(tiny->setPixels({Color32{}, Color32{}}));
}

TEST(Sprite, ClampsItsRectangleAndKeepsPivotAndScale) {
    auto t = Texture2D::create(16, 8);
    // From 12, 4 only 4 texels are left to the right edge at 16 and 4 to the top at 8. A scale of
    // 0 falls back to 100 texels a unit, so the width is 4 / 100 = 0.04.
    auto s = Sprite::create(t, RectInt{12, 4, 10, 10}, {0.25f, 1}, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect(), (RectInt{12, 4, 4, 4}));
    EXPECT_EQ(s->pivot(), (Vec2{0.25f, 1}));
    EXPECT_FLOAT_EQ(s->pixelsPerUnit(), 100);
    EXPECT_FLOAT_EQ(s->worldSize().x, 0.04f);
    EXPECT_FALSE(Sprite::create(nullptr, RectInt{0, 0, 1, 1}));
}

TEST_F(RenderTest, ManyWritesInAFrameUploadOnce) {
    // Uploads need a back end that draws; without this call the fixture has the null one, which
    // sends nothing.
    render().useOffscreen(64, 64);
    camera();
    auto* r = sprite(kRed, {});
    auto tex = r->sprite()->texture();
    frames(1);
    EXPECT_EQ(tex->uploadCount(), 1);  // first draw

    // Touches all 100 texels of the 10 x 10 sprite once, with 100 calls to apply() that the next
    // frame has to answer with a single upload.
    for (int i = 0; i < 100; ++i) {
        tex->setPixel(i % 10, i / 10, kBlue);
        tex->apply();  // painters apply after every call
    }
    frames(1);
    EXPECT_EQ(tex->uploadCount(), 2);
    frames(3);
    EXPECT_EQ(tex->uploadCount(), 2) << "unchanged textures are not sent again";

    tex->setPixel(0, 0, kGreen);  // no apply: stays on the CPU
    frames(1);
    EXPECT_EQ(tex->uploadCount(), 2);
}

TEST_F(RenderTest, NullBackEndUploadsNothing) {
    camera();
    auto* r = sprite(kRed, {});
    r->sprite()->texture()->apply();
    frames(2);
    EXPECT_EQ(r->sprite()->texture()->uploadCount(), 0);
    EXPECT_EQ(render().backend(), RenderSystem::Backend::Null);
}
