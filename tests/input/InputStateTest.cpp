// Touch phases, the one-change-a-frame rule and the axes, on the input state alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"

using engine::InputEvent;
using engine::InputState;
using engine::Key;
using engine::TouchPhase;
using Type = InputEvent::Type;

namespace {

// Positions in these helpers vary along x only; y stays 0.
InputEvent touchEv(Type t, int id, float x = 0) {
    InputEvent e;
    e.type = t;
    e.fingerId = id;
    e.position = {x, 0};
    return e;
}
// The fromTouch flag marks a mouse event that was made from a finger; such an event must not add a
// second touch beside the finger's own.
InputEvent pointerEv(Type t, float x = 0, bool fromTouch = false) {
    InputEvent e;
    e.type = t;
    e.position = {x, 0};
    e.fromTouch = fromTouch;
    return e;
}
InputEvent keyEv(Type t, Key k) {
    InputEvent e;
    e.type = t;
    e.key = k;
    return e;
}

// With no default branch, a compiler can warn when a new phase is missing here. The return after
// the switch covers values outside the enum.
const char* phaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// One frame: start, the events (held back ones first), then a description of the touches.
std::string frame(InputState& s, const std::vector<InputEvent>& events) {
    // Held back events go in front of the new ones, so a release left from the last frame is
    // handled before any later press of the same finger or button.
    auto all = s.beginFrame();
    all.insert(all.end(), events.begin(), events.end());
    // An event that is not admitted is skipped now and comes back from the next beginFrame. With
    // down, up, down in one frame, the first down is applied and the rest wait; the next frame
    // takes the up, and the last down arrives in the third.
    for (auto& e : all)
        if (s.admit(e)) s.apply(e);
    s.finishFrame(1.0f / 60.0f);
    std::string out;
    // A touch that has ended is still listed in the frame of its Ended or Canceled phase and is
    // gone in the one after.
    for (int i = 0; i < s.touchCount(); ++i) {
        auto t = s.touch(i);
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ':' + phaseName(t.phase);
    }
    return out;
}

}  // namespace

TEST(InputState, TouchPhasesFrameByFrame) {
    // Each inner list of frames holds the events of one frame, and expected has the touches at the
    // end of that same frame, in list order. An empty string means no touches.
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"begin and end in one frame give both phases",
         {{touchEv(Type::TouchDown, 1), touchEv(Type::TouchUp, 1)}, {}, {}},
         {"1:Began", "1:Ended", ""}},
        {"held, moved, still, lifted",
         {{touchEv(Type::TouchDown, 1)}, {touchEv(Type::TouchMove, 1, 5)}, {}, {touchEv(Type::TouchUp, 1, 5)}, {}},
         {"1:Began", "1:Moved", "1:Stationary", "1:Ended", ""}},
        {"a move to the same place is no move",
         {{touchEv(Type::TouchDown, 1, 3)}, {touchEv(Type::TouchMove, 1, 3)}},
         {"1:Began", "1:Stationary"}},
        {"cancelled",
         {{touchEv(Type::TouchDown, 2)}, {touchEv(Type::TouchCancel, 2)}, {}},
         {"2:Began", "2:Canceled", ""}},
        {"two fingers keep their order",
         {{touchEv(Type::TouchDown, 1)}, {touchEv(Type::TouchDown, 2), touchEv(Type::TouchUp, 1)}, {}},
         {"1:Began", "1:Ended 2:Began", "2:Stationary"}},
        {"down, up, down in one frame spread over three frames",
         {{touchEv(Type::TouchDown, 1), touchEv(Type::TouchUp, 1), touchEv(Type::TouchDown, 1)}, {}, {}},
         {"1:Began", "1:Ended", "1:Began"}},
        {"the mouse is touch 0 while its left button is held",
         {{pointerEv(Type::PointerDown)}, {pointerEv(Type::PointerMove, 4)}, {pointerEv(Type::PointerUp, 4)}, {}},
         {"0:Began", "0:Moved", "0:Ended", ""}},
        {"a mouse made from a finger adds no touch",
         {{pointerEv(Type::PointerDown, 0, true)}, {pointerEv(Type::PointerUp, 0, true)}},
         {"", ""}},
        {"events of an unknown finger are ignored", {{touchEv(Type::TouchMove, 7), touchEv(Type::TouchUp, 7)}}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputState s;
        // The loop below indexes both lists with one counter, so unequal lengths must stop the
        // test first.
        ASSERT_EQ(c.frames.size(), c.expected.size());
        for (size_t f = 0; f < c.frames.size(); ++f) EXPECT_EQ(frame(s, c.frames[f]), c.expected[f]) << "frame " << f;
    }
}

TEST(InputState, TouchDeltaIsTheMovementOfTheFrame) {
    InputState s;
    frame(s, {touchEv(Type::TouchDown, 1, 10)});
    // Both moves fall in one frame, so the delta is their sum: 4 + 6 = 10, from 10 to 20. Keeping
    // only the last move would give 6.
    frame(s, {touchEv(Type::TouchMove, 1, 14), touchEv(Type::TouchMove, 1, 20)});
    EXPECT_FLOAT_EQ(s.touch(0).deltaPosition.x, 10);
    EXPECT_FLOAT_EQ(s.touch(0).position.x, 20);
    // A frame without moves must clear the delta, or the finger would seem to go on moving.
    frame(s, {});
    EXPECT_FLOAT_EQ(s.touch(0).deltaPosition.x, 0);
}

TEST(InputState, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    InputState s;
    // The press is at x = 1 and the release at x = 2, so the mouse position tells which of the two
    // has been applied.
    frame(s, {pointerEv(Type::PointerDown, 1), pointerEv(Type::PointerUp, 2), keyEv(Type::KeyDown, Key::G),
              keyEv(Type::KeyUp, Key::G)});
    EXPECT_TRUE(s.buttonDown(0));
    EXPECT_TRUE(s.button(0));
    EXPECT_FALSE(s.buttonUp(0));
    EXPECT_FLOAT_EQ(s.mousePosition().x, 1);  // the pointer waits with its release
    EXPECT_TRUE(s.keyDown(Key::G));
    EXPECT_TRUE(s.key(Key::G));
    // The two releases are still waiting, which is what lets a caller know that another frame is
    // needed.
    EXPECT_TRUE(s.hasCarried());

    frame(s, {});
    EXPECT_FALSE(s.buttonDown(0));
    // The button already reads as not held in the frame that reports its release.
    EXPECT_FALSE(s.button(0));
    EXPECT_TRUE(s.buttonUp(0));
    EXPECT_FLOAT_EQ(s.mousePosition().x, 2);
    EXPECT_TRUE(s.keyUp(Key::G));
    EXPECT_FALSE(s.key(Key::G));
    EXPECT_FALSE(s.hasCarried());

    frame(s, {});
    EXPECT_FALSE(s.buttonUp(0));
    EXPECT_FALSE(s.keyUp(Key::G));
}

TEST(InputState, OtherKeysAndButtonsAreNotHeldBack) {
    InputState s;
    // The release of K must wait because K went down in this same frame. L comes after that
    // release in the list but has no earlier change, so it passes: waiting goes by key, not by
    // place in the queue.
    frame(s, {keyEv(Type::KeyDown, Key::K), keyEv(Type::KeyUp, Key::K), keyEv(Type::KeyDown, Key::L)});
    EXPECT_TRUE(s.keyDown(Key::L));
    EXPECT_TRUE(s.keyDown(Key::K));
    EXPECT_FALSE(s.keyUp(Key::K));
}

TEST(InputState, AxesFollowTheKeys) {
    InputState s;
    frame(s, {keyEv(Type::KeyDown, Key::D)});
    // The raw axis jumps to its end at once, while the smoothed one has covered only part of the
    // way after a single frame.
    EXPECT_EQ(s.axisRaw("Horizontal"), 1);
    float first = s.axis("Horizontal");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 1);
    // One second of held key is enough for the smoothed value to reach 1, and it must stop there.
    for (int i = 0; i < 60; ++i) frame(s, {});
    EXPECT_FLOAT_EQ(s.axis("Horizontal"), 1);
    // Reversing starts from the middle, not from the other end.
    frame(s, {keyEv(Type::KeyUp, Key::D), keyEv(Type::KeyDown, Key::Left)});
    // The value was 1 a frame ago. Sliding down from there would still leave it positive after one
    // frame, so a negative value shows that it restarted from 0.
    EXPECT_EQ(s.axisRaw("Horizontal"), -1);
    EXPECT_LT(s.axis("Horizontal"), 0);
    EXPECT_GT(s.axis("Horizontal"), -1);
    // Neither D nor Left may move any other axis.
    EXPECT_EQ(s.axisRaw("Vertical"), 0);
    EXPECT_EQ(s.axisRaw("Jump"), 0);
}
