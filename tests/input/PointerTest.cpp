// Scripted pointer input reaching the physics press handlers, unless the UI takes the press.
#include "InputFixture.h"

#include "ScriptFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// A 2x2 box at (x, y) with a probe on it.
InputProbe* target(const std::string& name, Vec2 at) {
    auto* go = GameObject::create(name);
    go->transform().setPosition(at);
    go->addComponent<BoxCollider2D>()->setSize({2, 2});
    return go->addComponent<InputProbe>();
}

}  // namespace

class PointerTest : public InputTest {
protected:
    void SetUp() override {
        auto* cam = GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<Camera>()->setOrthographicSize(5);
    }
    // Only the physics messages of a probe.
    static std::vector<std::string> pointerLog(const InputProbe* p) {
        std::vector<std::string> out;
        for (auto& l : p->log)
            if (l.find("pointer") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(PointerTest, TapReachesTheColliderUnderIt) {
    InputProbe* left = target("left", {-4, 0});
    InputProbe* right = target("right", {4, 0});
    auto* player = playScript(world, "tap -4 0.5\nwait 0.2\npress 4 -0.5\nrelease 8 3\n");
    runToEnd(world, player);
    EXPECT_EQ(pointerLog(left), (std::vector<std::string>{"2 pointer down", "8 pointer up"}));
    // The release goes to the pressed object, wherever it happens.
    EXPECT_EQ(pointerLog(right), (std::vector<std::string>{"20 pointer down", "21 pointer up"}));
}

TEST_F(PointerTest, TapOnEmptyGroundReachesNothing) {
    InputProbe* box = target("box", {0, 0});
    runToEnd(world, playScript(world, "tap 3 3\ntap-screen 0 0\n"));
    EXPECT_TRUE(pointerLog(box).empty());
}

TEST_F(PointerTest, ThePressOverTheUIStaysThere) {
    InputProbe* box = target("box", {0, 0});  // under the middle of the screen
    int clicks = 0;
    makeButton("Btn_Battle")->onClick.add([&] { ++clicks; });

    auto* player = playScript(world, "tap 0 0\nwait 0.1\ntap 0.9 0.9\n");  // the button, then beside it
    runToEnd(world, player);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(pointerLog(box).size(), 2u);
    EXPECT_EQ(pointerLog(box)[0], "14 pointer down");
}

// A world point out of view shows at a pixel beyond the window: no UI takes the press there, not
// even a button hanging past the edge, and the field gets the exact point.
TEST_F(PointerTest, ATapOutOfViewSkipsTheUIAndReachesTheField) {
    InputProbe* box = target("box", {12, 0});  // the view ends at x = 8.9
    InputProbe* seen = target("seen", {7.5f, 0});
    int clicks = 0;
    Button* edge = makeButton("BtnOnItem");
    auto* rt = edge->gameObject().getComponent<RectTransform>();
    rt->setAnchorMin({1, 0.5f});
    rt->setAnchorMax({1, 0.5f});
    rt->setSizeDelta({800, 300});  // from x = 5.2 to 12.6 in world units, half off the screen
    edge->onClick.add([&] { ++clicks; });

    runToEnd(world, playScript(world, "tap 12 0\nwait 0.1\ntap 7.5 0\n"));
    EXPECT_EQ(pointerLog(box), (std::vector<std::string>{"2 pointer down", "8 pointer up"}));
    EXPECT_TRUE(pointerLog(seen).empty());  // on screen the button covers it and takes the tap
    EXPECT_EQ(clicks, 1);
}
