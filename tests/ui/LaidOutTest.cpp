/*
 * The tests change canvases, rectangles, objects and components, and question the UI or the
 * rectangle straight afterwards without running a frame. In the hit-test table a question comes
 * before the change as well, so that an answer remembered from then would show up as a wrong
 * result. The other two tests carry one set of objects through several changes in a row, so their
 * steps depend on the state the earlier ones left.
 */
#include <functional>

#include "UIFixture.h"
#include "engine/ui/Modal.h"

using namespace engine;

// The UI keeps its layout between questions: every kind of change must still show at once, in the
// same frame, to a hit test, to a click by name and to the modal check.
TEST_F(UITest, HitTestsSeeEveryChangeAtOnce) {
    // Plain pointers to the objects of one case, filled in afresh for each row; the world holds
    // the objects themselves.
    struct Scene {
        Canvas* canvas;
        Image* panel;    // 600 x 400 at the centre
        Button* button;  // 200 x 100 at the centre, on the panel
        Image* image() const { return button->gameObject().getComponent<Image>(); }
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        // What a hit 60 px right of the centre finds afterwards.
        std::function<Graphic*(Scene&)> hit;
    };
    // Inside the button (half width 100) and the panel (half width 300), but outside the button
    // once it is 50 wide (half width 25).
    const Vec2 probe = kCentre + Vec2{60, 0};
    auto panel = [](Scene& s) -> Graphic* { return s.panel; };
    auto none = [](Scene&) -> Graphic* { return nullptr; };
    // Rows that destroy something expect it to be passed over at once, though no frame has run
    // since it was marked.
    const Case cases[] = {
        {"the button moved by its transform",
         [](Scene& s) {
             // The button now spans 700 to 500 units left of the centre, so the probe finds only
             // the panel.
             s.button->transform().setLocalPosition({-600, 0});
         },
         panel},
        {"the button moved by its rectangle",
         [](Scene& s) {
             // At 150 up, the button covers heights 100 to 200 and the probe at height 0 passes
             // below it.
             s.button->gameObject().getComponent<RectTransform>()->setAnchoredPosition({0, 150});
         },
         panel},
        {"the button shrunk",
         [](Scene& s) {
             s.button->gameObject().getComponent<RectTransform>()->setSizeDelta({50, 50});
         },
         panel},
        {"the panel resized under a child anchored to its edge",
         [](Scene& s) {
             auto* rt = s.panel->gameObject().getComponent<RectTransform>();
             auto* b = s.button->gameObject().getComponent<RectTransform>();
             b->setAnchorMin({1, 0.5f});
             b->setAnchorMax({1, 0.5f});
             // The panel's right edge is 300 from the centre, and 300 - 240 = 60 puts the button's
             // middle right on the probe.
             b->setAnchoredPosition({-240, 0});  // still over the probe
             // The edge goes from 300 to 700 and the button's middle from 60 to 460, so it covers
             // 360 to 560 and leaves the probe.
             rt->setSizeDelta({1400, 400});      // its right edge, and the button, move 400 px right
         },
         panel},
        {"the button turned off", [](Scene& s) { s.button->gameObject().setActive(false); }, panel},
        {"the panel turned off", [](Scene& s) { s.panel->gameObject().setActive(false); }, none},
        {"the canvas switched off", [](Scene& s) { s.canvas->setEnabled(false); }, none},
        {"the button's image switched off", [](Scene& s) { s.image()->setEnabled(false); }, panel},
        {"the button's image no longer a target", [](Scene& s) { s.image()->setRaycastTarget(false); }, panel},
        {"the button scaled to nothing",
         [](Scene& s) {
             s.button->transform().setLocalScale({0, 0});
         },
         panel},
        {"the button marked to go", [](Scene& s) { s.button->world().destroy(&s.button->gameObject()); }, panel},
        {"the button's image marked to go", [](Scene& s) { s.button->world().destroy(s.image()); }, panel},
        {"the button moved under a hidden object",
         [](Scene& s) {
             auto* hidden = GameObject::create("hidden", &s.canvas->transform());
             hidden->setActive(false);
             // The button itself stays active; its new parent being off is what takes it out of
             // the hit test.
             s.button->transform().setParent(&hidden->transform());
         },
         panel},
        {"an image added over the button",
         [](Scene& s) -> void {
             // A child lies above its parent, so this image takes the hit. The row's second
             // function finds it again by name, since it is given only the scene.
             auto* go = GameObject::create("cover", &s.button->transform());
             place(go, {400, 400}, {0, 0});
             go->addComponent<Image>();
         },
         [](Scene& s) -> Graphic* { return s.button->transform().find("cover")->gameObject().getComponent<Image>(); }},
        {"an image added on the button's own object", [](Scene& s) { s.button->gameObject().addComponent<Image>(); },
         [](Scene& s) -> Graphic* { return s.button->gameObject().getComponents<Image>().back(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.canvas = makeCanvas("Canvas" + std::to_string(n++), 10);
        s.panel = makeImage("panel", &s.canvas->transform(), {600, 400}, {0, 0});
        s.button = makeButton("BtnGo", &s.panel->transform());
        // Proves that the button is hit before the change, and makes the UI work out a layout that
        // the change must then overturn.
        ASSERT_EQ(ui().raycast(probe), s.image());
        c.change(s);
        // The expected graphic is looked up after the change, because some rows create it there.
        EXPECT_EQ(ui().raycast(probe), c.hit(s));
        // Out of the way of the next case.
        s.canvas->gameObject().setActive(false);
    }
}

TEST_F(UITest, OrderNamesAndModalsAreReadAsTheyAreNow) {
    Canvas* low = makeCanvas("Low", 0);
    Canvas* high = makeCanvas("High", 1);
    Button* under = makeButton("BtnUnder", &low->transform());
    Button* over = makeButton("BtnOver", &high->transform());
    EXPECT_EQ(ui().raycast(kCentre), over->gameObject().getComponent<Image>());
    // Order 2 now beats the other canvas's 1, so the hit must switch to the lower button.
    low->setSortOrder(2);
    EXPECT_EQ(ui().raycast(kCentre), under->gameObject().getComponent<Image>());

    int clicks = 0;
    under->onClick.add([&] { ++clicks; });
    under->gameObject().setName("BtnRenamed");
    EXPECT_FALSE(ui().click("BtnUnder"));
    EXPECT_TRUE(ui().click("BtnRenamed"));
    EXPECT_EQ(clicks, 1);

    // A modal shown on the upper canvas keeps clicks by name and presses from the lower one.
    over->gameObject().addComponent<Modal>();
    // Back below the modal's canvas, so the modal is above the renamed button.
    low->setSortOrder(0);
    EXPECT_EQ(ui().topModal(), &over->transform());
    EXPECT_FALSE(ui().click("BtnRenamed"));
    over->gameObject().getComponent<Modal>()->setEnabled(false);
    EXPECT_EQ(ui().topModal(), nullptr);
    EXPECT_TRUE(ui().click("BtnRenamed"));
    // One click before the modal and one after it; the refused click in between adds nothing.
    EXPECT_EQ(clicks, 2);
}

// A rect stretched over its parent takes the size of whatever parent it is moved under.
TEST_F(UITest, AStretchedRectTakesTheSizeOfEachNewParent) {
    Canvas* canvas = makeCanvas();
    Image* small = makeImage("small", &canvas->transform(), {200, 100}, {-400, 0});
    Image* wide = makeImage("wide", &canvas->transform(), {800, 300}, {400, 0});
    auto* fill = GameObject::create("fill", &small->transform())->addComponent<RectTransform>();
    fill->setAnchorMin({0, 0});
    fill->setAnchorMax({1, 1});
    // With anchors at opposite corners, the size is the parent's size plus this delta, so zero
    // gives exactly the parent's 200 x 100.
    fill->setSizeDelta({0, 0});
    struct Case {
        const char* what;
        Transform* parent;
        Vec2 size;
    };
    auto* plain = GameObject::create("plain");
    // The order matters: the canvas row follows the one of size zero, so the rect must also
    // recover from having no parent rectangle.
    const Case cases[] = {
        {"the small panel", &small->transform(), {200, 100}},
        {"the wide panel", &wide->transform(), {800, 300}},
        {"an object without a rect", &plain->transform(), {0, 0}},
        {"the canvas", &canvas->transform(), Canvas::kReferenceResolution},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With false the anchors and offsets are kept instead of the place on screen, so the size
        // follows the new parent.
        fill->transform().setParent(c.parent, false);
        EXPECT_FLOAT_EQ(fill->size().x, c.size.x);
        EXPECT_FLOAT_EQ(fill->size().y, c.size.y);
    }
}
