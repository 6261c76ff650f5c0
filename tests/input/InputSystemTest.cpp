// The input system in a world: camera placement of world points, application messages, the facade.
#include "InputFixture.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

using namespace engine;

TEST_F(InputTest, WorldPointsArePlacedThroughTheMainCamera) {
    auto* camGo = GameObject::create("Main Camera");
    // The camera stands away from the origin and has a size of its own, so a conversion that left
    // out either would miss the expected pixel.
    camGo->transform().setPosition({3, -1});
    auto* cam = camGo->addComponent<Camera>();
    cam->setOrthographicSize(4);

    input.script().pressAt({5, 2});
    frames(1);
    Vec2 screen = cam->worldToScreen({5, 2});
    EXPECT_NEAR(Input::mousePosition().x, screen.x, 1e-3);
    EXPECT_NEAR(Input::mousePosition().y, screen.y, 1e-3);
    EXPECT_NEAR(Input::mouseWorldPosition().x, 5, 1e-4);
    EXPECT_NEAR(Input::mouseWorldPosition().y, 2, 1e-4);
    // The pressed mouse button also counts as a touch, placed at the same pixel.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::getTouch(0).position.x, screen.x, 1e-3);

    // Screen pixels go the other way.
    input.script().releaseScreen({0, 0});
    frames(1);
    // The release was given in pixels, so here the camera's conversion to world units provides the
    // expected value.
    Vec2 corner = cam->screenToWorld({0, 0});
    EXPECT_NEAR(Input::mouseWorldPosition().x, corner.x, 1e-4);
    EXPECT_NEAR(Input::mouseWorldPosition().y, corner.y, 1e-4);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, PointsThatAreNotFiniteNumbersNeverArrive) {
    auto* camGo = GameObject::create("Main Camera");
    // This tiny view spreads 0.1 units over 360 pixels, or 3600 pixels per unit. The finite point
    // 1e38 used below becomes 3.6e41 pixels, beyond the largest float of about 3.4e38.
    camGo->addComponent<Camera>()->setOrthographicSize(0.1f);
    InputProbe* p = probe();
    frames(1);
    const float inf = std::numeric_limits<float>::infinity();
    // A world point that overflows once placed on screen, and points that are no numbers at all.
    input.script().pressAt({1e38f, 0});
    frames(1);
    input.script().pressScreen({inf, 10});
    frames(1);
    input.script().moveScreen({10, std::nanf("")});
    frames(1);
    input.script().moveTo({-inf, 0});
    frames(1);
    input.script().scroll({0, inf});
    frames(1);
    EXPECT_TRUE(p->log.empty()) << p->log.front();
    // The pointer must keep its starting place: one bad coordinate drops the whole event, even
    // where the other one is a plain 10.
    EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
    // What follows still works.
    input.script().pressAt({0.05f, 0});
    frames(1);
    // One empty frame and five with rejected input came before, so this press lands in frame 7.
    EXPECT_EQ(p->log, std::vector<std::string>{"7 down"});
    // The point 0.05 is half of the view's half height of 0.1, hence half of 360 pixels to the
    // right of the middle: 640 + 180 = 820.
    EXPECT_NEAR(Input::mousePosition().x, 640 + 360 * 0.5f, 1e-2f);
}

TEST_F(InputTest, WithoutACameraPixelsAndUnitsAreTheSame) {
    input.script().pressAt({5, 2});
    frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(5, 2));
    EXPECT_EQ(Input::mouseWorldPosition(), Vec2(5, 2));
}

TEST_F(InputTest, WindowEventsBecomeApplicationMessagesOnceEach) {
    InputProbe* p = probe();
    frames(1);
    using T = InputEvent::Type;
    // The first Resume finds nothing paused and is dropped, as is each repeat of a state already
    // reached. Eight events leave four messages, all in one frame and in the order sent.
    for (T t : {T::Resume, T::Pause, T::Pause, T::FocusLost, T::FocusLost, T::FocusGained, T::Resume, T::Resume}) {
        InputEvent e;
        e.type = t;
        input.script().push(e);
    }
    frames(1);
    EXPECT_EQ(p->log, (std::vector<std::string>{"2 pause", "2 blur", "2 focus", "2 resume"}));
    EXPECT_FALSE(input.paused());
    EXPECT_FALSE(world.quitRequested());
    InputEvent quit;
    quit.type = T::Quit;
    input.script().push(quit);
    frames(1);
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(InputTest, FacadeIsIdleWithoutAnInputSystem) {
    // The facade looks at the current world, so it must not fall back to the fixture's input
    // system, which still exists.
    World other;  // current now, with no input system
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getKey(Key::Space));
    EXPECT_EQ(Input::getTouch(3).fingerId, 0);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0);
}

TEST_F(InputTest, OutOfRangeButtonsAndTouchesReadAsIdle) {
    // There is one real touch now, so index 1 is just past the end of the list.
    input.script().pressScreen({1, 1});
    frames(1);
    EXPECT_FALSE(Input::getMouseButton(-1));
    EXPECT_FALSE(Input::getMouseButton(3));
    EXPECT_EQ(Input::getTouch(1).fingerId, 0);
    EXPECT_EQ(Input::getTouch(-1).fingerId, 0);
}
