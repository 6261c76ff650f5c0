#include "UIFixture.h"

using namespace engine;

TEST_F(UITest, PointerOverUIHitsATargetAndMissesADecoration) {
    Canvas* canvas = makeCanvas();
    Image* panel = makeImage("panelItem", &canvas->transform(), {400, 300}, {-500, 0});
    Image* frame = makeImage("frame", &canvas->transform(), {400, 300}, {500, 0});
    frame->setRaycastTarget(false);
    Text* label = GameObject::create("label", &canvas->transform())->addComponent<Text>();
    place(&label->gameObject(), {300, 80}, {0, 400});
    label->setRaycastTarget(false);

    struct Case {
        Vec2 at;
        bool over;
        const char* what;
    };
    const Case cases[] = {
        {kCentre + Vec2{-500, 0}, true, "the picker panel"},
        {kCentre + Vec2{-300, 150}, true, "the panel's corner"},
        {kCentre + Vec2{-299, 151}, false, "just outside it"},
        {kCentre + Vec2{500, 0}, false, "a decoration"},
        {kCentre + Vec2{0, 400}, false, "a label that is not a target"},
        {kCentre, false, "the open field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UISystem::isPointerOverUI(c.at), c.over);
        ui().pointerMove(c.at);
        EXPECT_EQ(UISystem::isPointerOverUI(), c.over);
        EXPECT_EQ(ui().pointerDown(c.at), c.over);
        EXPECT_EQ(ui().pointerUp(c.at), c.over);
    }
    EXPECT_EQ(ui().raycast(kCentre + Vec2{-500, 0}), panel);
}

TEST_F(UITest, HiddenOrDisabledGraphicsAreNotHit) {
    Canvas* canvas = makeCanvas();
    Image* img = makeImage("img", &canvas->transform(), {100, 100}, {0, 0});
    EXPECT_TRUE(UISystem::isPointerOverUI(kCentre));
    img->setEnabled(false);
    EXPECT_FALSE(UISystem::isPointerOverUI(kCentre));
    img->setEnabled(true);
    img->gameObject().setActive(false);
    EXPECT_FALSE(UISystem::isPointerOverUI(kCentre));
    img->gameObject().setActive(true);
    canvas->setEnabled(false);
    EXPECT_FALSE(UISystem::isPointerOverUI(kCentre));
}

TEST_F(UITest, TheTopmostTargetTakesThePointer) {
    Canvas* low = makeCanvas("Low", 0);
    Canvas* high = makeCanvas("High", 5);
    // Created first but sorted above: the high canvas's button wins over the low one's.
    Button* under = makeButton("under", &low->transform());
    Button* over = makeButton("over", &high->transform());
    int underClicks = 0, overClicks = 0;
    under->onClick.add([&] { ++underClicks; });
    over->onClick.add([&] { ++overClicks; });
    ui().pointerDown(kCentre);
    ui().pointerUp(kCentre);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);

    // Within a canvas the later sibling is on top; a child image of a button presses the button.
    makeButton("earlier", &low->transform(), {0, -300});
    Button* later = makeButton("later", &low->transform(), {0, -300});
    Image* icon = makeImage("icon", &later->transform(), {50, 50}, {0, 0});
    EXPECT_EQ(ui().raycast(kCentre + Vec2{0, -300}), icon);
    EXPECT_EQ(UISystem::buttonFor(*icon), later);
}

TEST_F(UITest, OverlayCanvasSurvivesSceneLoadsAndCoversTheRest) {
    world.registerScene("Home", [this] {
        Canvas* c = makeCanvas("HomeCanvas", 10);
        makeButton("BtnPlay", &c->transform());
    });
    world.loadSceneNow("Home");
    Canvas* overlay = Canvas::overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Canvas::overlay(), overlay);
    Button* closeAd = makeButton("btn_X_ads", &overlay->transform());

    world.loadSceneNow("Home");
    EXPECT_EQ(Canvas::overlay(), overlay);
    EXPECT_TRUE(closeAd->isAlive());
    ASSERT_NE(ui().raycast(kCentre), nullptr);
    EXPECT_EQ(&ui().raycast(kCentre)->gameObject(), &closeAd->gameObject());
    EXPECT_FALSE(UISystem::clickByName("nothing"));
    auto order = ui().canvases();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), overlay);
}
