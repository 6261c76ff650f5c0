/*
 * These tests check what the UI hands to the renderer: the order, rectangles, colours, fills and
 * textures of the draw list, and then the pixels of an offscreen frame. The list tests change a
 * graphic and call drawList() again each time, because the local list is a copy that does not
 * follow later changes. The offscreen tests choose a 1920 x 1080 target before any frame runs, and
 * read a pixel after a frame or a screenshot.
 */
#include <cmath>
#include <cstdio>
#include <limits>

#include "UIFixture.h"
#include "render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(UIImage, FillAmountIsClampedAndReadable) {
    World w;
    Image* img = GameObject::create("imgFill")->addComponent<Image>();
    EXPECT_EQ(img->fillAmount(), 1.0f);
    // NaN compares false with every number, so it is a case of its own: it must read back as 0, an
    // empty bar, while infinity clamps to 1.
    const std::pair<float, float> cases[] = {
        {0.25f, 0.25f},
        {0, 0},
        {1, 1},
        {-0.5f, 0},
        {1.0001f, 1},
        {7, 1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 1},
    };
    for (auto [in, out] : cases) {
        img->setFillAmount(in);
        EXPECT_EQ(img->fillAmount(), out) << "set " << in;
    }
}

TEST_F(UITest, HorizontalFillDrawsTheLeftPart) {
    Canvas* canvas = makeCanvas();
    Image* bar = makeImage("imgFill", &canvas->transform(), {400, 40}, {0, 0});
    bar->setColor(Color::green());
    bar->setFillAmount(0.5f);

    auto list = ui().drawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].dest.w, 400);  // not a filled image: fill amount only stored

    bar->setFillHorizontal(true);
    list = ui().drawList();
    ASSERT_EQ(list.size(), 1u);
    // The 400 wide bar is centred on 960 and spans 760 to 1160. Half of it keeps the left edge at
    // 760 and leaves a width of 200.
    EXPECT_FLOAT_EQ(list[0].dest.x, 760);
    EXPECT_FLOAT_EQ(list[0].dest.w, 200);
    EXPECT_EQ(list[0].color, Color::green());

    bar->setFillAmount(0);
    // An empty bar gives no draw command at all, rather than one of zero width.
    EXPECT_TRUE(ui().drawList().empty());

    // A sprite bar leaves the cut to the renderer, source and destination together.
    bar->setSprite(Sprite::create(Texture2D::create(64, 8, {255, 255, 255, 255})));
    bar->setFillAmount(0.75f);
    list = ui().drawList();
    ASSERT_EQ(list.size(), 1u);
    // The full width stays in the command and the amount travels beside it. Were the width cut
    // here too, the bar would be cut twice: 400 to 300, then to 225.
    EXPECT_FLOAT_EQ(list[0].dest.w, 400);
    EXPECT_EQ(list[0].fill.method, ScreenFill::Method::Horizontal);
    EXPECT_FLOAT_EQ(list[0].fill.amount, 0.75f);
    EXPECT_EQ(list[0].source.w, 64);
}

TEST_F(UITest, DrawOrderFollowsCanvasesThenTheHierarchy) {
    // Created first but sorted above, so its image must come last in the list.
    Canvas* top = makeCanvas("Top", 1);
    Canvas* bottom = makeCanvas("Bottom", 0);
    makeImage("a", &top->transform(), {10, 10}, {0, 0})->setColor(Color::red());
    Image* parent = makeImage("b", &bottom->transform(), {10, 10}, {0, 0});
    parent->setColor(Color::green());
    makeImage("c", &parent->transform(), {10, 10}, {0, 0})->setColor(Color::black());
    Image* hidden = makeImage("d", &bottom->transform(), {10, 10}, {0, 0});
    hidden->gameObject().setActive(false);
    auto list = ui().drawList();
    // Four images but three commands: the hidden one leaves no entry, and a parent comes before
    // its child.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].color, Color::green());
    EXPECT_EQ(list[1].color, Color::black());
    EXPECT_EQ(list[2].color, Color::red());
}

TEST_F(UITest, TextsRasteriseWhenDrawnAndAnEmptyTextShowsNothing) {
    Canvas* canvas = makeCanvas();
    Text* txt = GameObject::create("txtName", &canvas->transform())->addComponent<Text>();
    place(&txt->gameObject(), {600, 100}, {0, 0});
    txt->setText("");
    EXPECT_TRUE(ui().drawList().empty());

    txt->setText("Sword");
    txt->setFontSize(40);
    txt->setColor(Color::white());
    auto list = ui().drawList();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].texture);
    const Rect d = list[0].dest;
    // The rectangle fits the drawn word, not the 600 wide box, so its width must lie below 600.
    EXPECT_GT(d.w, 40);
    EXPECT_LT(d.w, 600);
    EXPECT_NEAR(d.y + d.h / 2, 540, 1);  // centred vertically
    EXPECT_NEAR(d.x, 660, 1);            // left aligned

    txt->setAlignment(TextAlign::Right);
    list = ui().drawList();
    ASSERT_EQ(list.size(), 1u);
    // The box is 600 wide around 960, so it runs from 660 to 1260; right alignment puts the word's
    // end there.
    EXPECT_NEAR(list[0].dest.x + list[0].dest.w, 1260, 1);
    txt->setAlignment(TextAlign::Center);
    list = ui().drawList();
    EXPECT_NEAR(list[0].dest.x + list[0].dest.w / 2, 960, 1);
    auto raster = txt->raster();

    // A new colour, or the same text again, tints the same raster; a new text makes a new one.
    txt->setColor(Color::red());
    txt->setText("Sword");
    list = ui().drawList();
    EXPECT_EQ(list[0].color, Color::red());
    EXPECT_EQ(txt->raster(), raster);
    txt->setText("A longer sentence that has to wrap inside its box");
    // The list has to be built before the raster is compared, since the new text is rasterised
    // only when drawn.
    list = ui().drawList();
    EXPECT_NE(txt->raster(), raster);
    EXPECT_LE(list[0].dest.w, 600);
    EXPECT_GT(list[0].dest.h, d.h);  // wrapped onto more lines
}

TEST_F(UITest, NothingIsDrawnOrRasterisedWithoutADrawingBackEnd) {
    Canvas* canvas = makeCanvas();
    Text* txt = GameObject::create("label", &canvas->transform())->addComponent<Text>();
    txt->setText("headless");
    world.system<RenderSystem>();  // null back end
    frames(3);
    EXPECT_EQ(txt->raster(), nullptr);
}

TEST_F(UITest, CanvasesReachTheOffscreenFrame) {
    auto& render = world.system<RenderSystem>();
    render.useOffscreen(1920, 1080);
    Canvas* canvas = makeCanvas();
    Button* b = makeButton("Btn", &canvas->transform(), {0, 0}, {200, 200});
    b->gameObject().getComponent<Image>()->setColor(Color::red());
    Text* txt = GameObject::create("label", &canvas->transform())->addComponent<Text>();
    place(&txt->gameObject(), {400, 80}, {0, 300});
    txt->setText("Battle");
    frames(1);
    Color32 px = render.pixel(960, 540);
    EXPECT_GT(px.r, 200);
    EXPECT_LT(px.g, 50);
    EXPECT_NE(txt->raster(), nullptr);

    // The press is held while the next frame is drawn, so the pixel shows the pressed tint; full
    // red would read near 255.
    ui().pointerDown(kCentre);  // pressed: tinted darker
    frames(1);
    EXPECT_LT(render.pixel(960, 540).r, 210);
    EXPECT_GT(render.pixel(960, 540).r, 180);
    ui().pointerUp(kCentre);
}

TEST_F(UITest, FramesDrawnOnDemandSkipTheListUntilAPictureWantsIt) {
    auto& render = world.system<RenderSystem>();
    render.useOffscreen(1920, 1080);
    render.setDrawOnDemand(true);
    Canvas* canvas = makeCanvas();
    Image* img = makeImage("Panel", &canvas->transform(), {200, 200}, {0, 0});
    img->setColor(Color::red());
    frames(3);
    EXPECT_EQ(render.framesDrawn(), 0);
    EXPECT_EQ(render.queuedScreenCommands(), 0u) << "nothing submitted for frames nobody draws";

    // No frame runs between this change and the screenshot, so a blue pixel can only come from a
    // list built for the picture.
    img->setColor(Color(0, 0, 1, 1));  // the picture shows the UI as it stands now
    std::string path = tempPngPath("ui_on_demand");
    ASSERT_TRUE(render.saveScreenshot(path));
    // The check below reads the render system's pixel, not the file, so the file can go at once.
    std::remove(path.c_str());
    Color32 px = render.pixel(960, 540);
    EXPECT_LT(px.r, 50);
    EXPECT_GT(px.b, 200);
}
