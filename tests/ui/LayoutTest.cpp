#include <cmath>

#include "UIFixture.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

Canvas* canvasIn() { return GameObject::create("Canvas")->addComponent<Canvas>(); }

// A 200x100 box 20 units in from the top-right corner, and a full-screen frame with 20-unit margins.
struct Layout {
    RectTransform* corner;
    RectTransform* frame;
};
Layout build(Canvas* canvas) {
    auto* corner = place(GameObject::create("corner", &canvas->transform()), {200, 100}, {-20, -20}, {1, 1}, {1, 1});
    auto* frame = GameObject::create("frame", &canvas->transform())->addComponent<RectTransform>();
    frame->setAnchorMin({0, 0});
    frame->setAnchorMax({1, 1});
    frame->setSizeDelta({-40, -40});
    frame->setAnchoredPosition({0, 0});
    return {corner, frame};
}
}  // namespace

TEST(UILayout, AnchoredRectsAtTwoWindowSizes) {
    struct Case {
        int w, h;
        Rect corner, frame;
        Vec2 frameUnits;  // the frame's size in canvas units
    };
    const float k = 2.0f / 3.0f;
    const Case cases[] = {
        {1920, 1080, {1700, 960, 200, 100}, {20, 20, 1880, 1040}, {1880, 1040}},
        // Same shape, smaller: everything scales by 2/3.
        {1280, 720, {1700 * k, 960 * k, 200 * k, 100 * k}, {20 * k, 20 * k, 1880 * k, 1040 * k}, {1880, 1040}},
        // Square: scale 0.75, the canvas becomes 1440x1440 units and the corner box stays in the corner.
        {1080, 1080, {915, 990, 150, 75}, {15, 15, 1050, 1050}, {1400, 1400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        World world(screenConfig(c.w, c.h));
        Layout l = build(canvasIn());
        expectRect(l.corner->screenRect(), c.corner);
        expectRect(l.frame->screenRect(), c.frame);
        EXPECT_EQ(l.corner->anchoredPosition(), (Vec2{-20, -20}));
        EXPECT_NEAR(l.frame->size().x, c.frameUnits.x, 0.01f);
        EXPECT_NEAR(l.frame->size().y, c.frameUnits.y, 0.01f);
    }
}

TEST(UILayout, AResizedScreenMovesAnchoredChildren) {
    World world(screenConfig(1920, 1080));
    auto& render = world.system<RenderSystem>();
    render.useOffscreen(1920, 1080);
    Layout l = build(canvasIn());
    world.runFrame(1.0f / 60);
    EXPECT_NEAR(l.corner->transform().position().x, 1900, 0.01f);  // the pivot: the box's top-right corner

    render.useOffscreen(1280, 720);
    world.runFrame(1.0f / 60);
    // Game code reading the placement sees the new layout without asking the UI first.
    EXPECT_NEAR(l.corner->transform().position().x, 1900 * 2 / 3.0f, 0.01f);
    EXPECT_NEAR(l.corner->transform().position().y, 1060 * 2 / 3.0f, 0.01f);
    expectRect(l.frame->screenRect(), {20 * 2 / 3.0f, 20 * 2 / 3.0f, 1880 * 2 / 3.0f, 1040 * 2 / 3.0f});
}

TEST(UILayout, ObjectsMovedThroughTheirTransformKeepThatPlace) {
    World world(screenConfig(1280, 720));
    Canvas* canvas = canvasIn();
    auto* tab = place(GameObject::create("select2", &canvas->transform()), {160, 90}, {-300, 200});
    world.registerTemplate("textOption", [] {
        GameObject* go = GameObject::create("textOption");
        place(go, {240, 60}, {0, 0});
        go->addComponent<Text>()->setText("ranged");
        return go;
    });

    // The name popup: made at the tab's place, parented to it keeping that place, scale reset.
    Rect tabRect = tab->screenRect();
    GameObject* label = instantiate("textOption", tab->transform().position());
    label->transform().setParent(&tab->transform(), true);
    label->transform().setLocalScale({1, 1});
    auto* lrt = label->getComponent<RectTransform>();
    EXPECT_NEAR(lrt->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(lrt->anchoredPosition().y, 0, 1e-3f);
    Rect lr = lrt->screenRect();
    EXPECT_NEAR(lr.x + lr.w / 2, tabRect.x + tabRect.w / 2, 0.01f);
    EXPECT_NEAR(lr.y + lr.h / 2, tabRect.y + tabRect.h / 2, 0.01f);
    EXPECT_NEAR(lr.w, 240 * 2 / 3.0f, 0.01f);

    // Moved by the transform: read back into the layout.
    label->transform().setLocalPosition({30, -10});
    EXPECT_EQ(lrt->anchoredPosition(), (Vec2{30, -10}));
    lrt->setSizeDelta({100, 20});
    EXPECT_EQ(lrt->anchoredPosition(), (Vec2{30, -10}));

    // Destroyed with a delay, as the popup is after 2 s.
    destroy(label, 2.0f);
    world.advance(1.9);
    EXPECT_NE(world.find("textOption"), nullptr);
    world.advance(0.2);
    EXPECT_EQ(world.find("textOption"), nullptr);
}

TEST(UILayout, ReparentingWithoutKeepingPlaceKeepsTheAnchoredPosition) {
    World world(screenConfig(1920, 1080));
    Canvas* canvas = canvasIn();
    auto* left = place(GameObject::create("left", &canvas->transform()), {400, 400}, {-500, 0});
    auto* right = place(GameObject::create("right", &canvas->transform()), {400, 400}, {500, 0});
    auto* item = place(GameObject::create("item", &left->transform()), {50, 50}, {0, 0}, {1, 1}, {1, 1});
    EXPECT_NEAR(item->screenRect().x, 960 - 500 + 200 - 50, 0.01f);
    item->transform().setParent(&right->transform(), false);
    EXPECT_EQ(item->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_NEAR(item->screenRect().x, 960 + 500 + 200 - 50, 0.01f);
}
