// The battle camera under scripted mouse and touch input, on the 1280 x 720 view of the null back end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "ScreensFixture.h"
#include "common/RunGame.h"
#include "common/TutorialDone.h"
#include "content/CameraSettings.h"
#include "content/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Modal.h"
#include "screens/CameraController.h"

using engine::Vec2;

namespace {

// A window minimised to nothing.
class NoScreenController : public game::CameraController {
protected:
    // Only the width is zero. A size limit such as 300 x 720 / (2 x width) then has no finite
    // value, so a clamp that went ahead would spoil the view.
    Vec2 screenSize() const override { return {0, 720}; }
};

// Drives a CameraController with scripted input and records what it raises. Call build() first:
// camera and cc are null until then. The press, move and release helpers queue one input and run
// one frame, so the parts of a gesture land in separate frames; the in() calls only queue, which
// lets a test put several changes into one frame before step().
class CameraTest : public ScreensTest {
protected:
    // A hundredth of a second a frame, so frame counts read as time: 40 frames are 0.4 s.
    static constexpr float kDt = 0.01f;
    engine::Camera* camera = nullptr;
    game::CameraController* cc = nullptr;
    std::vector<Vec2> starts, ends, taps, swipes;
    // Counts wheel steps as well, as the controller reports both kinds of zoom through onPinch.
    int pinches = 0;

    // Makes the camera and its controller, of class C where a test needs its own. A second call
    // replaces camera and cc but not the recorded events, so a test that builds in a loop has to
    // clear those itself.
    template <class C = game::CameraController>
    void build(bool useMouse, Vec2 at = {0, 0}, float size = 5) {
        engine::GameObject* go = engine::GameObject::create("Main Camera");
        go->setTag("MainCamera");
        camera = go->addComponent<engine::Camera>();
        camera->setOrthographicSize(size);
        go->transform().setPosition(at);
        cc = go->addComponent<C>();
        cc->useMouse = useMouse;
        cc->onStartTouch.add([this](Vec2 p) { starts.push_back(p); });
        cc->onEndTouch.add([this](Vec2 p) { ends.push_back(p); });
        cc->onTap.add([this](Vec2 p) { taps.push_back(p); });
        cc->onSwipe.add([this](Vec2 d) { swipes.push_back(d); });
        cc->onPinch.add([this](float, float) { ++pinches; });
        // Gives the controller a first frame without input, so the first press of a test is seen
        // as a change.
        step();
    }
    engine::ScriptedInput& in() { return world.system<engine::InputSystem>().script(); }
    void step(int n = 1) { frames(n, kDt); }
    void press(Vec2 px) {
        in().pressScreen(px);
        step();
    }
    void move(Vec2 px) {
        in().moveScreen(px);
        step();
    }
    void release(Vec2 px) {
        in().releaseScreen(px);
        step();
    }
    Vec2 camAt() const { return camera->transform().position(); }
    // Press, wait `frames` frames in all (moving to `to` half-way), release at `to`.
    void gesture(Vec2 from, Vec2 to, int frameCount) {
        // The waits are shortened by the frames that move and release take themselves, so the
        // release lands frameCount frames after the press: 41 is 19 waiting, the move, 20 waiting
        // and the release. It needs at least 2 for that count to hold.
        press(from);
        step(frameCount / 2 - 1);
        move(to);
        step(frameCount - frameCount / 2 - 1);
        release(to);
    }
    // The button is 300 canvas units a side, which is 200 pixels, about the given centre.
    void button(Vec2 centrePx) {
        auto* canvas = engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
        // The canvas is laid out against 1920 x 1080: 1.5 canvas units a pixel on this view.
        content::ui::button("Btn", &canvas->transform(),
                            content::ui::at(0, 0, {300, 300}, {centrePx.x * 1.5f, centrePx.y * 1.5f}), "",
                            {1, 1, 1, 1});
        // Runs a frame so that the button is in place before any touch is aimed at it.
        step();
    }
};

TEST_F(CameraTest, TapNeedsAShortAndShortTouchOnEitherPath) {
    // Both limits are inclusive: 0.4 s and 40 pixels together still make a tap. The other two
    // cases go over one limit each, by one frame or one pixel, and keep well within the other.
    struct Case {
        int frames;  // 0.01 s each, from the press landing to the release landing
        float pixels;
        bool tap;
    } cases[] = {{40, 40, true}, {41, 0, false}, {10, 41, false}};
    for (bool mouse : {true, false}) {
        build(mouse);
        for (const Case& c : cases) {
            taps.clear();
            gesture({400, 300}, {400 + c.pixels, 300}, c.frames);
            EXPECT_EQ(taps.size(), c.tap ? 1u : 0u)
                << "mouse " << mouse << ", " << c.frames << " frames, " << c.pixels << " px";
        }
        // The controller of this pass has to go before the next is built, or both would answer the
        // same input and record it in the same lists.
        engine::destroy(&cc->gameObject());
        step();
    }
}

TEST_F(CameraTest, ATouchStartingOverAButtonRaisesNothing) {
    for (bool mouse : {true, false}) {
        build(mouse);
        button({200, 200});
        // Drops the start that the previous pass recorded for its touch off the button, which
        // would fail the empty check below.
        starts.clear();
        gesture({200, 200}, {200, 200}, 4);
        EXPECT_TRUE(starts.empty()) << "mouse " << mouse;
        EXPECT_TRUE(taps.empty()) << "mouse " << mouse;
        // Off the button the same touch is a tap.
        gesture({700, 400}, {700, 400}, 4);
        EXPECT_EQ(taps.size(), 1u) << "mouse " << mouse;
        engine::destroy(&cc->gameObject());
        step();
        taps.clear();
    }
}

TEST_F(CameraTest, ADragMovesTheSceneWithThePointerUnlessControlIsOff) {
    build(true);
    // 72 pixels a unit at size 5: a drag of 144 px right moves the camera 2 units left.
    press({600, 300});
    // The camera goes the opposite way so that the scene keeps under the pointer: 144 / 72 = 2
    // units.
    move({744, 300});
    EXPECT_NEAR(camAt().x, -2, 1e-4f);
    EXPECT_NEAR(camAt().y, 0, 1e-4f);
    release({744, 300});
    // The line gives the camera's x, y and view size with one decimal. It comes when the drag is
    // over, not for each frame of movement.
    EXPECT_EQ(linesStartingWith("camera"), std::vector<std::string>{"camera -2.0 0.0 5.0"}) << "one line a drag";

    // Turns off the panning only; the drag is still reported to listeners, who may use it for
    // something else.
    cc->controlCamera = false;
    swipes.clear();
    press({600, 300});
    move({700, 250});
    release({700, 250});
    ASSERT_EQ(swipes.size(), 1u);
    // A swipe is the pointer's movement in pixels, new place less old: 700 - 600 and 250 - 300.
    // The release on the same spot adds none.
    EXPECT_EQ(swipes[0], Vec2(100, -50));
    EXPECT_NEAR(camAt().x, -2, 1e-4f);
}

TEST_F(CameraTest, PinchZoomsAboutTheMidpoint) {
    build(false, {1, 2}, 5);
    // Away from the view's centre at 640, 360, so a zoom about the centre would shift the world
    // point under it and be caught.
    Vec2 mid{900, 500};
    Vec2 before = camera->screenToWorld(mid);
    in().touchBegin(1, mid - Vec2{50, 0});
    in().touchBegin(2, mid + Vec2{50, 0});
    step();
    // The first frame with two fingers only gives the distance to compare with, so nothing zooms
    // yet.
    EXPECT_EQ(pinches, 0);
    EXPECT_TRUE(starts.empty()) << "a pinch raises no start event";
    in().touchMove(1, mid - Vec2{100, 0});
    in().touchMove(2, mid + Vec2{100, 0});
    step();
    EXPECT_EQ(pinches, 1);
    // The fingers go from 100 to 200 pixels apart, and the size shrinks by the same ratio: 5 x 100
    // / 200 = 2.5.
    EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-5f);
    Vec2 after = camera->screenToWorld(mid);
    EXPECT_NEAR(after.x, before.x, 1e-4f);
    EXPECT_NEAR(after.y, before.y, 1e-4f);
    EXPECT_TRUE(cc->isTouching());

    // Both fingers on one point: nothing to divide by, so nothing changes.
    in().touchMove(1, mid);
    in().touchMove(2, mid);
    step();
    EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-5f);
    EXPECT_TRUE(std::isfinite(camAt().x) && std::isfinite(camAt().y));
    // Spreading the fingers far, again and again, zooms in no further than the smallest size.
    for (int i = 0; i < 3; ++i) {
        // Each round first brings the fingers to 1 pixel apart, so that the spread to 1280 asks
        // for 1/1280 of the size in a single frame.
        in().touchMove(1, mid);
        in().touchMove(2, mid + Vec2{1, 0});
        step();
        in().touchMove(1, {0, 500});
        in().touchMove(2, {1280, 500});
        step();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize(), game::CameraController::kMinViewSize);
    in().touchEnd(1, mid);
    in().touchEnd(2, mid);
    // Two frames: the one in which the fingers lift, and the one after it with no touch left. Both
    // fingers together give one end event.
    step(2);
    EXPECT_FALSE(cc->isTouching());
    EXPECT_EQ(ends.size(), 1u) << "the end event follows in the first frame with no touch";
}

TEST_F(CameraTest, TwoTouchesOfWhichOneEndsDoNotZoom) {
    build(false);
    in().touchBegin(1, {500, 300});
    in().touchBegin(2, {700, 300});
    step();
    // The finger that stays moves in the same frame as the other lifts, so the distance grows from
    // 200 to 600 pixels. Taken as a pinch, that would cut the size to a third.
    in().touchMove(1, {300, 300});
    in().touchEnd(2, {900, 300});
    step();
    EXPECT_EQ(pinches, 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
}

TEST_F(CameraTest, WheelStepsZoomAboutThePointerByTheScrollFactor) {
    build(true, {0, 0}, 5);
    cc->mouseScrollSpeed = 1.25f;
    Vec2 pointer{1000, 200};
    // The pointer is placed before the wheel turns, as the zoom holds the world point under it. It
    // is off the centre, where a zoom about the centre would show.
    move(pointer);
    Vec2 before = camera->screenToWorld(pointer);
    in().scroll({0, 1});
    step();
    // A step up divides the size by the scroll speed, 5 / 1.25 = 4, and a step down multiplies by
    // it.
    EXPECT_NEAR(camera->orthographicSize(), 4, 1e-5f);
    EXPECT_NEAR(camera->screenToWorld(pointer).x, before.x, 1e-4f);
    EXPECT_NEAR(camera->screenToWorld(pointer).y, before.y, 1e-4f);
    // Counted as three steps, this would give 4 x 1.25 x 1.25 x 1.25, about 7.8, instead of 5.
    in().scroll({0, -3});  // one step a frame, whatever the amount
    step();
    EXPECT_NEAR(camera->orthographicSize(), 5, 1e-5f);
    // Far more steps than are needed to reach the smallest size, so the later ones press against
    // the limit and must not go through it.
    for (int i = 0; i < 200; ++i) {
        in().scroll({0, 1});
        step();
    }
    EXPECT_FLOAT_EQ(camera->orthographicSize(), game::CameraController::kMinViewSize);
}

TEST_F(CameraTest, TheViewStaysFiniteWhateverThePointerDoes) {
    // Looks at the position and the size together: once either is infinite or not a number, later
    // sums with it stay so and the view cannot come back.
    auto finite = [&] {
        return std::isfinite(camAt().x) && std::isfinite(camAt().y) && std::isfinite(camera->orthographicSize());
    };
    // A press far off the world's scale, held while the pointer comes back.
    build(true);
    // 1e38 still fits in a float, whose largest value is about 3.4e38, but multiplying it by as
    // little as 4 gives infinity.
    in().pressAt({1e38f, 0});
    step();
    move({600, 300});
    release({600, 300});
    EXPECT_TRUE(finite()) << camAt().x << " " << camAt().y;
    // Zooming out without bounds, step after step, then dragging across the screen.
    for (int i = 0; i < 300; ++i) {
        // The untouched scroll speed doubles the size at a step, so 300 steps ask for 5 x 2^300,
        // while a float ends near 2^128. The size has to stop at a finite value on the way.
        in().scroll({0, -1});
        step();
    }
    EXPECT_TRUE(finite()) << camera->orthographicSize();
    // Drags from corner to corner while the view is at its widest, where a pixel covers the most
    // world and the position moves in the largest steps.
    for (int i = 0; i < 5; ++i) gesture({0, 0}, {1280, 720}, 4);
    EXPECT_TRUE(finite()) << camAt().x << " " << camAt().y;
    // And back in again: the view answers the wheel still.
    float wide = camera->orthographicSize();
    in().scroll({0, 1});
    step();
    // Being finite is not enough: one step in has to make the size smaller by an amount that a
    // float of this magnitude can still show.
    EXPECT_LT(camera->orthographicSize(), wide);
}

TEST_F(CameraTest, TheWheelStopsAtAModalAndGoesOnOverOtherUi) {
    build(true, {0, 0}, 5);
    // A popup under the pointer, as the settings popup is: the wheel zooms through it.
    button({640, 360});
    move({640, 360});
    in().scroll({0, -1});
    step();
    // One step out at the default speed of 2: 5 x 2 = 10.
    EXPECT_NEAR(camera->orthographicSize(), 10, 1e-4f);
    // A full-screen modal, as an ad is: nothing under it zooms, wherever the pointer is.
    auto* canvas = engine::GameObject::create("Overlay")->addComponent<engine::Canvas>();
    engine::GameObject* ad = content::ui::node("Ad", &canvas->transform(), content::ui::fill());
    ad->addComponent<engine::Modal>();
    // Lets the modal take its place in the world before the wheel is tried under it.
    step();
    // One point lies over the button and one near the corner, so the modal is shown to stop the
    // wheel away from other UI too.
    for (Vec2 at : {Vec2{640, 360}, Vec2{10, 10}}) {
        move(at);
        in().scroll({0, 1});
        step();
        EXPECT_NEAR(camera->orthographicSize(), 10, 1e-4f) << at.x;
    }
    // Only the step through the button was reported; the two under the modal raised no event
    // either.
    EXPECT_EQ(pinches, 1);
    // Closed, it lets the wheel through again.
    ad->setActive(false);
    in().scroll({0, 1});
    step();
    // One step in from 10 gives 5, so the turns made under the modal were dropped and not saved
    // up.
    EXPECT_NEAR(camera->orthographicSize(), 5, 1e-4f);
}

// A perspective camera zooms by its field of view; its world points at depth 0 are the camera's own
// position, so a drag (which moves by the difference of two of them) pans nothing, and the bounds
// hold only an orthographic view.
TEST_F(CameraTest, APerspectiveCameraZoomsByItsFieldOfViewWithinItsLimits) {
    // The camera stands at 2, 3, outside the bounds of -1 to 1 set below, so bounds applied to a
    // perspective view would pull it in and be seen.
    build(true, {2, 3}, 5);
    camera->setProjection(engine::Camera::Projection::Perspective);
    camera->setPlaneDistance(10);
    camera->setFieldOfView(60);
    cc->useBounds = true;
    cc->boundMinX = cc->boundMinY = -1;
    cc->boundMaxX = cc->boundMaxY = 1;
    cc->mouseScrollSpeed = 2;
    move({1000, 200});
    // The field of view after each step at a speed of 2. It doubles from 60 to 120, but 240 is cut
    // to 179.9, a further step out stays there, and the step back in halves the cut value to
    // 89.95.
    struct Step {
        float wheel;
        float fieldOfView;
    } wheel[] = {{1, 30}, {1, 15}, {-1, 30}, {-1, 60}, {-1, 120}, {-1, 179.9f}, {-1, 179.9f}, {1, 89.95f}};
    for (const Step& w : wheel) {
        in().scroll({0, w.wheel});
        step();
        EXPECT_NEAR(camera->fieldOfView(), w.fieldOfView, 1e-3f) << w.wheel;
        EXPECT_EQ(camAt(), Vec2(2, 3)) << "a zoom about the pointer keeps the centre; the bounds leave it";
    }
    // The orthographic size is kept apart and does not follow the field of view.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    // Twelve halvings of 89.95 would come to about 0.02, so the lower limit is what stops them.
    for (int i = 0; i < 12; ++i) {
        in().scroll({0, 1});
        step();
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView(), game::CameraController::kMinFieldOfView);
    // The 8 steps of the table and these 12, with those that ran into a limit counted as well.
    EXPECT_EQ(pinches, 20);

    // A drag is reported and pans nothing.
    swipes.clear();
    gesture({600, 300}, {900, 500}, 4);
    EXPECT_EQ(swipes.size(), 1u);
    EXPECT_EQ(camAt(), Vec2(2, 3));

    // A two-finger pinch: out from 100 to 200 px halves the field of view, and the clamp holds.
    cc->useMouse = false;
    // Set directly to a round value, so that the pinch below has a known start.
    camera->setFieldOfView(100);
    Vec2 mid{640, 360};
    in().touchBegin(1, mid - Vec2{50, 0});
    in().touchBegin(2, mid + Vec2{50, 0});
    step();
    in().touchMove(1, mid - Vec2{100, 0});
    in().touchMove(2, mid + Vec2{100, 0});
    step();
    EXPECT_NEAR(camera->fieldOfView(), 50, 1e-3f);
    // From 200 down to 2 pixels apart asks for 100 times the field of view, 5000 degrees, which is
    // cut to 179.9.
    in().touchMove(1, mid - Vec2{1, 0});
    in().touchMove(2, mid + Vec2{1, 0});
    step();
    EXPECT_NEAR(camera->fieldOfView(), 179.9f, 1e-3f);
    EXPECT_EQ(camAt(), Vec2(2, 3));
    in().touchEnd(1, mid);
    in().touchEnd(2, mid);
    step(2);
    // The line gives the view's half height on the field's plane: 10 x tan(89.95 degrees).
    auto lines = linesStartingWith("camera");
    // Checked first, because back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 tests whether the line begins with this text. The text is 15
    // characters long, so substr(15) below is the size alone.
    ASSERT_EQ(lines.back().rfind("camera 2.0 3.0 ", 0), 0u) << lines.back();
    // The expected height is about 11459. The tangent is so steep near 90 degrees that a rounding
    // error in the angle shows as whole units, hence the tolerance of 5.
    EXPECT_NEAR(std::stof(lines.back().substr(15)), 10 * std::tan(89.95 * M_PI / 180), 5) << lines.back();
}

TEST_F(CameraTest, BoundsKeepTheViewInsideThem) {
    // No bounds are set here, so the controller's own of -150 to 150 on both axes apply, and the
    // numbers below follow from them.
    build(true, {0, 0}, 5);
    cc->useBounds = true;
    auto inside = [&] {
        // The size is half the view's height; half the width follows from the 1280 x 720 screen.
        // The product is taken in floating point from the left, so 1280 / 720 is not cut to 1.
        float halfH = camera->orthographicSize(), halfW = halfH * 1280 / 720;
        Vec2 p = camAt();
        return p.x - halfW >= -150 - 1e-3f && p.x + halfW <= 150 + 1e-3f && p.y - halfH >= -150 - 1e-3f &&
               p.y + halfH <= 150 + 1e-3f;
    };
    for (int i = 0; i < 40; ++i) {
        in().scroll({0, -1});
        step();
        // 149.999 is what the height alone would allow: half of 300, less a margin of 0.001.
        ASSERT_LE(camera->orthographicSize(), 149.999f);
        ASSERT_TRUE(inside()) << i;
    }
    // The width binds first on a wide screen.
    EXPECT_NEAR(camera->orthographicSize(), 300.f * 720 / (2 * 1280) - 0.001f, 1e-3f);
    // At the largest size the view fills the bounds from side to side and could not pan sideways;
    // one step in gives the drags below room to move.
    in().scroll({0, 1});
    step();
    // Ten drags each way come to more than the room left, so the view is pushed against the left
    // and right bounds and the top and bottom ones.
    for (Vec2 d : {Vec2{-1200, 0}, Vec2{1200, 600}, Vec2{0, -600}}) {
        for (int i = 0; i < 10; ++i) {
            press({640, 360});
            // Half of d keeps the pointer on the screen: from 640, 360 the drags end at 40, 360,
            // at 1240, 660 and at 640, 60.
            move(Vec2{640, 360} + d * 0.5f);
            release(Vec2{640, 360} + d * 0.5f);
            ASSERT_TRUE(inside());
        }
    }
}

TEST_F(CameraTest, WithoutAScreenTheClampChangesNothing) {
    // Both the position and the size of 200 break the default bounds of 150, so a clamp that ran
    // in spite of the empty screen would change them.
    build<NoScreenController>(true, {500, -500}, 200);
    cc->useBounds = true;
    step(3);
    EXPECT_EQ(camAt(), Vec2(500, -500));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 200);
}

TEST_F(CameraTest, CancelStopsTheCurrentDragOnly) {
    build(false);
    press({600, 300});
    // 72 pixels are one unit at size 5.
    move({672, 300});
    EXPECT_NEAR(camAt().x, -1, 1e-4f);
    cc->CancelCamera();
    // Another 72 pixels in the same touch, which would take the camera to -2 had the drag not been
    // cancelled.
    move({744, 300});
    EXPECT_NEAR(camAt().x, -1, 1e-4f);
    EXPECT_EQ(swipes.size(), 2u) << "the drag is still reported";
    release({744, 300});
    // Lifting the finger ends the cancelled state, so callers need not switch control back on.
    EXPECT_TRUE(cc->cameraControlEnabled);
    press({600, 300});
    move({672, 300});
    // The new drag goes on from -1, where the cancelled one left the camera.
    EXPECT_NEAR(camAt().x, -2, 1e-4f);
}

TEST(CameraSettings, TheDataCheckRefusesZoomsAndBoundsThatCannotWork) {
    TempFolder dir;
    auto file = [&](const std::string& fields) {
        std::string path = (dir / "camera.json").string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete when the path is returned. The text stays open after useBounds for the
        // fields of the case, and the two braces close the entry and the file.
        std::ofstream(path) << R"({"battle": {"maxDistanceForTap": 40, "maxDurationForTap": 0.4, "useMouse": true,
            "controlCamera": true, "ignoreUI": false, "useBounds": true, )"
                            << fields << "}}";
        return path;
    };
    // Good bounds for the cases that are about another field, so only one thing is wrong in each
    // refused file.
    const std::string bounds = R"("boundMinX": -32, "boundMaxX": 32, "boundMinY": -7, "boundMaxY": 18)";
    // A minimum equal to its maximum is refused just like one above it, as either leaves the view
    // no room. A missing field and one of the wrong type are both named with their entry in front,
    // as battle.mouseScrollSpeed.
    struct Case {
        std::string fields;
        bool ok;
        std::string mentions;
    } cases[] = {
        {R"("mouseScrollSpeed": 1.25, )" + bounds, true, ""},
        {R"("mouseScrollSpeed": 0, )" + bounds, false, "mouseScrollSpeed"},
        {R"("mouseScrollSpeed": -2, )" + bounds, false, "mouseScrollSpeed"},
        {R"("mouseScrollSpeed": 2, "boundMinX": 5, "boundMaxX": 5, "boundMinY": 0, "boundMaxY": 1)", false, "bounds"},
        {R"("mouseScrollSpeed": 2, "boundMinX": 0, "boundMaxX": 1, "boundMinY": 3, "boundMaxY": -3)", false, "bounds"},
        {R"("mouseScrollSpeed": "fast", )" + bounds, false, "battle.mouseScrollSpeed"},
        {bounds, false, "battle.mouseScrollSpeed"},
    };
    for (const Case& c : cases) {
        // New settings and an empty error for each case, so nothing read by an earlier one can
        // make a later one pass.
        content::CameraSettings s;
        std::string error;
        EXPECT_EQ(content::loadCameraSettings(s, file(c.fields), "battle", error), c.ok) << c.fields;
        if (c.ok) EXPECT_FLOAT_EQ(s.mouseScrollSpeed, 1.25f);
        else EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The shipped file passes.
    content::CameraSettings s;
    std::string error;
    for (const char* entry : {"battle", "keyboardTest"})
        EXPECT_TRUE(
            content::loadCameraSettings(s, std::string(RAGFIELD_ASSETS_DIR) + "/data/camera.json", entry, error))
            << error;
    // Loaded again because the loop ended on the other entry, and the check below is about the
    // battle's.
    ASSERT_TRUE(
        content::loadCameraSettings(s, std::string(RAGFIELD_ASSETS_DIR) + "/data/camera.json", "battle", error));
    EXPECT_EQ(s.projection, engine::Camera::Projection::Orthographic) << "the battle's view is a flat one";
}

TEST(CameraSettings, TheDataNamesTheProjectionOrthographicUnlessItSaysSo) {
    TempFolder dir;
    auto file = [&](const std::string& fields) {
        std::string path = (dir / "camera.json").string();
        // This base is complete and valid by itself, which the first case relies on. The fields
        // are added after its last value, so those that are not empty begin with a comma.
        std::ofstream(path) << R"({"battle": {"maxDistanceForTap": 40, "maxDurationForTap": 0.4, "useMouse": true,
            "mouseScrollSpeed": 2, "controlCamera": true, "ignoreUI": false, "useBounds": false,
            "boundMinX": -1, "boundMaxX": 1, "boundMinY": -1, "boundMaxY": 1)"
                            << fields << "}}";
        return path;
    };
    using P = engine::Camera::Projection;
    // The field of view and the plane distance are required for a perspective view only, but a
    // field of view that is not a number is refused even where the projection is left out. 180 and
    // 0.05 degrees lie outside the accepted range, and so does a plane distance of 0.
    struct Case {
        std::string fields;
        bool ok;
        P projection;
        std::string mentions;  // for an error
    } cases[] = {
        {"", true, P::Orthographic, ""},
        {R"(, "projection": "orthographic")", true, P::Orthographic, ""},
        {R"(, "projection": "perspective", "fieldOfView": 40, "planeDistance": 25)", true, P::Perspective, ""},
        {R"(, "projection": "fisheye")", false, P::Orthographic, "battle.projection"},
        {R"(, "projection": 1)", false, P::Orthographic, "battle.projection"},
        {R"(, "projection": "perspective", "planeDistance": 25)", false, P::Orthographic, "battle.fieldOfView"},
        {R"(, "projection": "perspective", "fieldOfView": 40)", false, P::Orthographic, "battle.planeDistance"},
        {R"(, "projection": "perspective", "fieldOfView": 180, "planeDistance": 25)", false, P::Orthographic,
         "battle.fieldOfView"},
        {R"(, "projection": "perspective", "fieldOfView": 0.05, "planeDistance": 25)", false, P::Orthographic,
         "battle.fieldOfView"},
        {R"(, "projection": "perspective", "fieldOfView": 40, "planeDistance": 0)", false, P::Orthographic,
         "battle.planeDistance"},
        {R"(, "fieldOfView": "wide")", false, P::Orthographic, "battle.fieldOfView"},
    };
    for (const Case& c : cases) {
        content::CameraSettings s;
        std::string error;
        ASSERT_EQ(content::loadCameraSettings(s, file(c.fields), "battle", error), c.ok) << c.fields << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
            // A refused file gives no settings to apply to a camera.
            continue;
        }
        EXPECT_EQ(s.projection, c.projection) << c.fields;
        // Applied to a camera: a perspective one takes its values, the battle's size stays.
        engine::World w;
        // The world is declared inside the loop, so each case gets a fresh one and the camera goes
        // with it at the end of the round.
        auto* go = engine::GameObject::create("Main Camera");
        auto* camera = go->addComponent<engine::Camera>();
        // A size set beforehand, to show that applying the projection leaves it alone for either
        // kind.
        camera->setOrthographicSize(12);
        content::applyCameraProjection(*camera, s);
        EXPECT_EQ(camera->projection(), c.projection) << c.fields;
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 12);
        if (c.projection == P::Perspective) {
            EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
            EXPECT_FLOAT_EQ(camera->planeDistance(), 25);
        }
    }
}

}  // namespace

namespace {

// The battle as a player drives it: pan, zoom, then taps that place under the pointer.
TEST(BattleCameraRun, TapsPlaceWhereTheyPointWhereverTheViewStands) {
    TempDataDir dir;
    {
        // The inner block ends this world before the game starts as a process of its own on the
        // same folder, so the two do not have the data open together.
        engine::World w(screensConfig(dir.path.string()));
        game::GameSettings::SetTutorialDone(1);
    }
    auto run = testutil::runGame(dir.path.string(),
                                 "wait 0.2\n"
                                 "click Ragdoll_Xam\n"
                                 // From the picker: the view stays.
                                 "drag-screen 640 120 900 120 0.6\n"
                                 "wait 0.2\n"
                                 // On the field: a long drag pans and places nothing.
                                 "drag-screen 640 450 440 350 0.6\n"
                                 "wait 0.1\n"
                                 "scroll 2\n"
                                 "wait 0.2\n"
                                 "tap -3 4\n"
                                 "tap 6 5\n"
                                 "wait 0.2\n",
                                 "--scene Battle");
    // Shows the game's error output if it failed, before any of its lines are read.
    ASSERT_EQ(run.status, 0) << run.err;
    auto camera = run.linesStartingWith("camera ");
    // One line for the drag on the field and one for each of the two wheel steps; the drag that
    // began on the picker adds none.
    ASSERT_EQ(camera.size(), 3u) << run.out;
    // 200 px left and 100 down at 30 px a unit (the top of the sky stops it at y = 6), then two
    // wheel steps of 1.25 about the pointer.
    EXPECT_EQ(camera, (std::vector<std::string>{"camera 6.7 6.0 12.0", "camera 5.3 5.9 9.6", "camera 4.3 5.9 7.7"}));
    // The taps are given in world units and come back unchanged after the pan and the zoom, and
    // there is no third line from the two drags.
    EXPECT_EQ(run.linesStartingWith("place "),
              (std::vector<std::string>{"place Left isRagdoll_Xam -3.0 4.0", "place Right isRagdoll_Xam 6.0 5.0"}));
}

// An ad covers the screen as a modal: the wheel zooms nothing under it, and again once it closes.
TEST(BattleCameraRun, TheWheelZoomsNothingUnderAnAd) {
    TempDataDir dir;
    // Marks the tutorial as done in the data folder before the game reads it at its start.
    testutil::markTutorialDone(dir.path.string());
    auto run = testutil::runGame(dir.path.string(),
                                 "wait 2\n"
                                 "click Ragdoll_Xam\n"  // asks for an interstitial, which has loaded by now
                                 "wait 0.2\n"
                                 "scroll 3\n"
                                 "wait 0.2\n"
                                 "click Ad_Close\n"
                                 "wait 0.2\n"
                                 "scroll 1\n"
                                 "wait 0.1\n",
                                 "--scene Battle", "fill");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = run.lines();
    auto show = std::find(lines.begin(), lines.end(), "ad show interstitial");
    auto close = std::find(lines.begin(), lines.end(), "ad close interstitial");
    // Both lines have to be there before they serve as the ends of the ranges below; otherwise the
    // checks would look at the wrong stretch of output.
    ASSERT_TRUE(show != lines.end() && close != lines.end()) << run.out;
    // The wheel turned three steps between these two lines, and not one of them may have moved the
    // camera.
    EXPECT_TRUE(testutil::startingWith({show, close}, "camera ").empty()) << run.out;
    // Exactly one line for the single step after closing, so the three from under the ad were not
    // kept and played back.
    EXPECT_EQ(testutil::startingWith({close, lines.end()}, "camera ").size(), 1u) << run.out;
}

}  // namespace
