// SDL events into input events: positions flipped to a lower-left origin, repeats and unknown
// keys dropped, finger ids kept small, window events as application events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/input/SdlInputSource.h"

using engine::InputEvent;
using engine::Key;
using Type = InputEvent::Type;

// Builds SDL events by hand, passes them straight to the source without SDL's event queue, and
// checks the input events that come out. The fixture opens a hidden 200 by 100 window, and the
// expected positions follow from that size. One source serves a whole test, so finger ids carry
// over between calls, while every test gets a new fixture.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // On a machine without a usable video driver the test is skipped, not failed. The skip
        // returns from SetUp at once, leaving `window` null.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
        if (!window) GTEST_SKIP() << SDL_GetError();
        id = SDL_GetWindowID(window);
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no window to destroy.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::vector<InputEvent> translate(const SDL_Event& e) {
        // A new list for every call, so the result holds just what this one event produced; an
        // empty one means the event was dropped.
        std::vector<InputEvent> out;
        source.translate(e, out);
        return out;
    }
    // `mouse` is the device id: SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
    SDL_Event button(Uint32 type, Uint8 which, int x, int y, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = id;
        e.button.button = which;
        e.button.which = mouse;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
    SDL_Event finger(Uint32 type, SDL_FingerID f, float x = 0, float y = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = f;
        e.tfinger.windowID = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = id;
        return e;
    }

    SDL_Window* window = nullptr;
    Uint32 id = 0;
    engine::SdlInputSource source;
};

TEST_F(SdlInputSourceTest, MouseButtonsAndPositions) {
    auto down = translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 30));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, Type::PointerDown);
    EXPECT_EQ(down[0].button, 0);
    // SDL measures y down from the top, so 30 in a window 100 high becomes 100 - 30 = 70.
    EXPECT_EQ(down[0].position, engine::Vec2(10, 70));
    EXPECT_FALSE(down[0].fromTouch);

    auto right = translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0, SDL_TOUCH_MOUSEID));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].type, Type::PointerUp);
    // Buttons are renumbered: left is 0 and right is 1, unlike SDL's own 1 and 3.
    EXPECT_EQ(right[0].button, 1);
    EXPECT_TRUE(right[0].fromTouch);

    EXPECT_TRUE(translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)).empty());
}

TEST_F(SdlInputSourceTest, KeysWithoutRepeats) {
    auto g = translate(key(SDL_KEYDOWN, SDLK_g));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].type, Type::KeyDown);
    EXPECT_EQ(g[0].key, Key::G);
    EXPECT_EQ(translate(key(SDL_KEYUP, SDLK_LEFT))[0].key, Key::Left);
    EXPECT_EQ(translate(key(SDL_KEYDOWN, SDLK_7))[0].key, Key::Digit7);
    // The same key as above, but flagged as a repeat: holding a key down gives one KeyDown.
    EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDLK_g, true)).empty());
    EXPECT_TRUE(translate(key(SDL_KEYDOWN, SDLK_CAPSLOCK)).empty());
}

TEST_F(SdlInputSourceTest, FingersGetSmallIdsThatAreReused) {
    auto a = translate(finger(SDL_FINGERDOWN, 555, 0.5f, 0.25f));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].type, Type::TouchDown);
    EXPECT_EQ(a[0].fingerId, 1);
    // x is 0.5 * 200 = 100; y is 0.25 * 100 = 25 from the top, so 75 from the bottom.
    EXPECT_EQ(a[0].position, engine::Vec2(100, 75));
    EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 777))[0].fingerId, 2);
    EXPECT_EQ(translate(finger(SDL_FINGERMOTION, 555))[0].fingerId, 1);
    // The lift itself still carries id 1; the id becomes free only after it.
    EXPECT_EQ(translate(finger(SDL_FINGERUP, 555))[0].fingerId, 1);
    // Finger 777 still holds 2, so the new finger gets the lowest free id, 1, rather than 3.
    EXPECT_EQ(translate(finger(SDL_FINGERDOWN, 888))[0].fingerId, 1);
    EXPECT_EQ(translate(finger(SDL_FINGERUP, 777))[0].type, Type::TouchUp);
}

TEST_F(SdlInputSourceTest, WindowEventsAndWheel) {
    struct Case {
        Uint8 what;
        Type type;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, Type::Pause},
        {SDL_WINDOWEVENT_RESTORED, Type::Resume},
        {SDL_WINDOWEVENT_FOCUS_GAINED, Type::FocusGained},
        {SDL_WINDOWEVENT_FOCUS_LOST, Type::FocusLost},
        {SDL_WINDOWEVENT_CLOSE, Type::Quit},
    };
    for (const auto& c : cases) {
        auto out = translate(windowEvent(c.what));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, c.type);
    }
    EXPECT_TRUE(translate(windowEvent(SDL_WINDOWEVENT_MOVED)).empty());

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // A flipped wheel reports its values with the opposite sign, so a y of 1 must come out as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto w = translate(wheel);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].scroll, engine::Vec2(0, -1));
}
