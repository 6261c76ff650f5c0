/*
 * Clicks reach a button here by three roads: a pointer press and release at a screen point,
 * click() on the button itself, and a lookup by name. The tests check which handlers run, with
 * what arguments and in what order, and which states of the button, its parents or its component
 * hold them back. Handlers leave their marks in locals captured by reference, which are read once
 * the click has returned. The last test uses a bare world without a canvas.
 */
#include <string>
#include <vector>

#include "UIFixture.h"

using namespace engine;

namespace {
struct Panel : Component {
    // Indices in call order, so a test sees both the argument and the number of calls.
    std::vector<int> maps;
    void SelectMap(int index) { maps.push_back(index); }
};
}  // namespace

TEST_F(UITest, HandlersReceiveTheirBoundArgumentsAndTheButtonsOwnObject) {
    Canvas* canvas = makeCanvas();
    Panel* panel = GameObject::create("Panel")->addComponent<Panel>();
    Button* map2 = makeButton("Btn_Map2", &canvas->transform());
    std::vector<std::string> seen;
    // The 2 is stored with the handler and passed at each click: the tap leaves {2}, the later
    // click() makes it {2, 2}.
    map2->addListener([panel](int i) { panel->SelectMap(i); }, 2);
    map2->addListener([&](GameObject& self) { seen.push_back(self.name()); });
    map2->addListener([&](const std::string& s) { seen.push_back(s); }, std::string("label"));
    map2->onClick.add([&] { seen.push_back("plain"); });

    EXPECT_TRUE(ui().pointerDown(kCentre));
    EXPECT_TRUE(ui().pointerUp(kCentre));
    EXPECT_EQ(panel->maps, std::vector<int>{2});
    // Listeners run in the order they were added, whether through addListener or onClick.
    EXPECT_EQ(seen, (std::vector<std::string>{"Btn_Map2", "label", "plain"}));

    EXPECT_TRUE(map2->click());
    EXPECT_EQ(panel->maps, (std::vector<int>{2, 2}));
}

TEST_F(UITest, AHandlerBoundToAnOwnerIsDroppedWithIt) {
    Canvas* canvas = makeCanvas();
    Button* b = makeButton("Btn", &canvas->transform());
    Panel* panel = GameObject::create("Panel")->addComponent<Panel>();
    b->addListener(
        *panel, [panel](int i) { panel->SelectMap(i); }, 1);
    int plain = 0;
    // This handler never touches the panel, yet naming the panel as owner ties it to the panel's
    // life: the count stays at 1 after the second click.
    b->addListener(*panel, [&](GameObject&) { ++plain; });
    b->click();
    destroy(&panel->gameObject());
    frames(1);
    // The result tells whether the button took the click, not whether a handler ran.
    EXPECT_TRUE(b->click());  // no handler left to run on a freed panel
    EXPECT_EQ(plain, 1);
}

TEST_F(UITest, NonInteractableHiddenOrDisabledButtonsIgnoreClicks) {
    Canvas* canvas = makeCanvas();
    Button* b = makeButton("Btn_Battle", &canvas->transform());
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });

    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
    };
    // Each row mends what it spoiled, so all rows can share one button and one counter.
    std::vector<Case> cases = {
        {"not interactable", [&] { b->setInteractable(false); }, [&] { b->setInteractable(true); }},
        {"hidden", [&] { b->gameObject().setActive(false); }, [&] { b->gameObject().setActive(true); }},
        {"parent hidden", [&] { canvas->gameObject().setActive(false); },
         [&] { canvas->gameObject().setActive(true); }},
        {"component disabled", [&] { b->setEnabled(false); }, [&] { b->setEnabled(true); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        ui().pointerDown(kCentre);
        ui().pointerUp(kCentre);
        EXPECT_FALSE(b->click());
        EXPECT_FALSE(UISystem::clickByName("Btn_Battle"));
        EXPECT_EQ(clicks, 0);
        c.mend();
    }
    // The same button works again after the last mend, which shows that the zeros above came from
    // the spoiled states.
    EXPECT_TRUE(UISystem::clickByName("Btn_Battle"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, NonInteractableButtonStillTakesThePointerAndIsDimmed) {
    Canvas* canvas = makeCanvas();
    Button* b = makeButton("Btn", &canvas->transform());
    auto* img = b->gameObject().getComponent<Image>();
    img->setColor({1, 0.5f, 0, 1});
    b->setInteractable(false);
    EXPECT_TRUE(ui().pointerDown(kCentre));  // the field below must not see the tap
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(ui().pointerUp(kCentre));
    Color dim = img->drawColor();
    // The tint multiplies the image's colour: 1 * 0.78 = 0.78 for red and 0.5 * 0.78 = 0.39 for
    // green.
    EXPECT_FLOAT_EQ(dim.r, 0.78f);
    EXPECT_FLOAT_EQ(dim.g, 0.39f);
    EXPECT_FLOAT_EQ(dim.a, 0.5f);
    b->setInteractable(true);
    // The image's own colour was never overwritten, so the exact value returns.
    EXPECT_EQ(img->drawColor(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(UITest, PressTintsTheButtonAndAReleaseOffItCancelsTheTap) {
    Canvas* canvas = makeCanvas();
    Button* b = makeButton("Btn", &canvas->transform());
    auto* img = b->gameObject().getComponent<Image>();
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });

    // Near the top right corner but inside: half of the 200 x 100 button is 100 x 50.
    EXPECT_TRUE(ui().pointerDown(kCentre + Vec2{90, 40}));
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(img->drawColor(), b->pressedColor);
    // Slid off the button: the UI still owns the gesture, but nothing is clicked.
    EXPECT_TRUE(ui().pointerUp(kCentre + Vec2{300, 0}));
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(img->drawColor(), Color::white());
    EXPECT_EQ(clicks, 0);

    // Pressed on the field, released over the button: not a tap of the button.
    EXPECT_FALSE(ui().pointerDown(kCentre + Vec2{500, 0}));
    // The release lands on the button and still answers false, because its press began on the open
    // field.
    EXPECT_FALSE(ui().pointerUp(kCentre));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UITest, AHandlerMayHideOrDestroyItsOwnPanel) {
    Canvas* canvas = makeCanvas();
    GameObject* popup = GameObject::create("Popup", &canvas->transform());
    place(popup, {600, 400}, {0, 0});
    Button* close = makeButton("Btn_Close", &popup->transform());
    Button* hideSelf = makeButton("Btn_Hide", &canvas->transform(), {0, 300});
    std::string nameAfterDestroy;
    int laterListener = 0;
    close->onClick.add([&] {
        destroy(popup);
        nameAfterDestroy = close->gameObject().name();  // still usable to the end of the handler
    });
    hideSelf->onClick.add([&] { hideSelf->gameObject().setActive(false); });
    hideSelf->onClick.add([&] { ++laterListener; });

    EXPECT_TRUE(UISystem::clickByName("Btn_Close"));
    EXPECT_EQ(nameAfterDestroy, "Btn_Close");
    // The popup cannot be found as soon as the click returns; no frame has run in between.
    EXPECT_EQ(world.find("Popup"), nullptr);
    EXPECT_FALSE(UISystem::clickByName("Btn_Close"));

    ui().pointerDown(kCentre + Vec2{0, 300});
    ui().pointerUp(kCentre + Vec2{0, 300});
    EXPECT_FALSE(hideSelf->gameObject().activeSelf());
    EXPECT_EQ(laterListener, 1);  // every listener of the click runs
}

TEST_F(UITest, ClickByNameFindsOnlyShownButtons) {
    Canvas* canvas = makeCanvas();
    GameObject* settings = GameObject::create("PanelSetting", &canvas->transform());
    place(settings, {800, 600}, {0, 0});
    Button* soundOn = makeButton("btnSoundOn", &settings->transform());
    int clicks = 0;
    soundOn->onClick.add([&] { ++clicks; });

    // Only the parent is turned off; the button's own active flag is untouched, yet the lookup
    // must skip it.
    settings->setActive(false);
    EXPECT_FALSE(UISystem::clickByName("btnSoundOn"));
    EXPECT_FALSE(UISystem::clickByName("noSuchButton"));
    settings->setActive(true);
    EXPECT_TRUE(UISystem::clickByName("btnSoundOn"));
    EXPECT_EQ(clicks, 1);

    // A hidden twin does not shadow the shown one.
    Button* twin = makeButton("btnSoundOn", &canvas->transform(), {0, -400});
    int twinClicks = 0;
    twin->onClick.add([&] { ++twinClicks; });
    twin->gameObject().setActive(false);
    EXPECT_TRUE(UISystem::clickByName("btnSoundOn"));
    // The second click went to the first button: its count rises from 1 to 2 while the twin's
    // stays 0.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(twinClicks, 0);
}

TEST(UIWithoutSystem, ClickByNameAndPointerTestAreFalse) {
    World w;
    GameObject::create("Btn")->addComponent<Button>();  // not on any canvas
    EXPECT_FALSE(UISystem::clickByName("Btn"));
    EXPECT_FALSE(UISystem::isPointerOverUI());
    // There is no UI system in this world, so the static calls above must answer false without
    // one.
    EXPECT_EQ(UISystem::current(), nullptr);
}
