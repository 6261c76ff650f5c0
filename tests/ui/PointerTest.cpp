/*
 * Screen points are turned into answers here: which graphic lies under the pointer, whether the UI
 * claims it, and which button gets the tap. A tap is a pointerDown followed by a pointerUp, and
 * both are asked, since the release answers for the gesture that the press began. Positions are
 * offsets from the screen's centre, with y growing upwards and one canvas unit to a pixel.
 */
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
    // The panel is 400 x 300 around -500, so it spans -700 to -300 across and -150 to 150 in
    // height. Its corner point counts as a hit; one unit further out on both axes does not.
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
        // The call without a point, below, answers for the position given here.
        ui().pointerMove(c.at);
        EXPECT_EQ(UISystem::isPointerOverUI(), c.over);
        EXPECT_EQ(ui().pointerDown(c.at), c.over);
        EXPECT_EQ(ui().pointerUp(c.at), c.over);
    }
    EXPECT_EQ(ui().raycast(kCentre + Vec2{-500, 0}), panel);
}

// A button hanging past the right and bottom edges: presses at pixels beyond the screen (a script
// tap at a world point out of view) must not press it, nor its panel behind it.
TEST_F(UITest, APressOutsideTheScreenReachesNoButton) {
    Canvas* canvas = makeCanvas();
    // Reaches 240 units past the left and right edges and 160 past the top and bottom, so a test
    // of rectangles alone would hit it at the points below.
    makeImage("panel", &canvas->transform(), {2400, 1400}, {0, 0});
    // Centred on the screen's bottom right corner: it spans x 1720 to 2120 and y -100 to 100, with
    // one quarter on screen.
    Button* hide = makeButton("BtnHide", &canvas->transform(), {960, -540}, {400, 200});
    int clicks = 0;
    hide->onClick.add([&] { ++clicks; });
    // The screen ends before 1920 and 1080: {1920, 40} and {960, 1080} are the first positions
    // outside.
    for (Vec2 at : {Vec2{2000, 40}, Vec2{1920, 40}, Vec2{1900, -1}, Vec2{2100, -60}, Vec2{-5, 540}, Vec2{960, 1080}}) {
        SCOPED_TRACE(testing::Message() << at.x << " " << at.y);
        EXPECT_FALSE(UISystem::isPointerOverUI(at));
        EXPECT_FALSE(ui().pointerDown(at));
        EXPECT_FALSE(ui().pointerUp(at));
    }
    EXPECT_EQ(clicks, 0);
    // The part on screen still works, and a release dragged off the screen cancels the tap.
    EXPECT_TRUE(ui().pointerDown({1900, 40}));
    EXPECT_TRUE(ui().pointerUp({1900, 40}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ui().pointerDown({1900, 40}));
    // Still within the button's rectangle, which runs to 2120; only the screen's edge at 1920
    // cancels this tap.
    ui().pointerUp({1950, 40});
    EXPECT_EQ(clicks, 1);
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
    // The image is enabled and active again by now, so the miss below is due to the canvas alone.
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
    // The hit is the icon, which is no button itself; the button is found from its parent.
    EXPECT_EQ(UISystem::buttonFor(*icon), later);
}

TEST_F(UITest, OverlayCanvasSurvivesSceneLoadsAndCoversTheRest) {
    // The function runs at each load of the scene, and its canvas has order 10, so the overlay
    // must come above that.
    world.registerScene("Home", [this] {
        Canvas* c = makeCanvas("HomeCanvas", 10);
        makeButton("BtnPlay", &c->transform());
    });
    world.loadSceneNow("Home");
    Canvas* overlay = Canvas::overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(Canvas::overlay(), overlay);
    Button* closeAd = makeButton("btn_X_ads", &overlay->transform());

    // The second load replaces the scene's canvas, while the overlay and the button on it stay.
    world.loadSceneNow("Home");
    EXPECT_EQ(Canvas::overlay(), overlay);
    EXPECT_TRUE(closeAd->isAlive());
    ASSERT_NE(ui().raycast(kCentre), nullptr);
    // The hit is a graphic and closeAd a button, so they are compared by the object they share.
    EXPECT_EQ(&ui().raycast(kCentre)->gameObject(), &closeAd->gameObject());
    EXPECT_FALSE(UISystem::clickByName("nothing"));
    auto order = ui().canvases();
    // One scene canvas and the overlay: the canvas of the first load is gone.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), overlay);
}
