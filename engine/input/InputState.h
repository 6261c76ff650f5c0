#pragma once
// What the devices look like this frame: pointer, buttons, wheel, touches, keys and the two axes.
// Each button, key or finger changes at most once a frame: a press and release that arrive in one
// frame are seen as a press this frame and a release the next, so nothing is missed.
#include <array>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState {
public:
    static constexpr int kButtons = 3;

    // Start of a frame: per-frame flags cleared, touch phases advanced. Returns the events that
    // were held back last frame; they go first this frame.
    std::vector<InputEvent> beginFrame();
    // Whether the event may be applied this frame; if not it is kept for the next frame.
    bool admit(const InputEvent& e);
    bool hasCarried() const { return !carried_.empty(); }
    // Applies an admitted event (pointer events with their screen position resolved).
    void apply(const InputEvent& e);
    // After the frame's events: the smoothed axes move toward the keys by dt seconds.
    void finishFrame(float dt);

    Vec2 mousePosition() const { return mouse_; }
    bool buttonDown(int b) const { return valid(b) && buttonDown_[b]; }
    bool button(int b) const { return valid(b) && buttonHeld_[b]; }
    bool buttonUp(int b) const { return valid(b) && buttonUp_[b]; }
    Vec2 scrollDelta() const { return scroll_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A default touch for an index out of range.
    Touch touch(int index) const;

    bool keyDown(Key k) const { return keyDown_[index(k)]; }
    bool key(Key k) const { return keyHeld_[index(k)]; }
    bool keyUp(Key k) const { return keyUp_[index(k)]; }
    bool anyKey() const;

    // "Horizontal" (Left/A, Right/D) and "Vertical" (Down/S, Up/W); 0 for other names.
    float axisRaw(std::string_view name) const;
    float axis(std::string_view name) const;
    static bool isAxis(std::string_view name);

private:
    struct Finger {
        Touch touch;
        bool changed = false;  // began, ended or was cancelled this frame
        bool blocked = false;  // later events wait for the next frame
    };
    static bool valid(int b) { return b >= 0 && b < kButtons; }
    static int index(Key k) {
        int i = static_cast<int>(k);
        return i > 0 && i < kKeyCount ? i : 0;
    }
    Finger* finger(int id);
    void fingerDown(int id, Vec2 px);
    void fingerMove(int id, Vec2 px);
    void fingerUp(int id, Vec2 px, TouchPhase phase);
    float rawValue(int axis) const;

    Vec2 mouse_;
    std::array<bool, kButtons> buttonDown_{}, buttonHeld_{}, buttonUp_{}, buttonChanged_{};
    bool mouseBlocked_ = false;
    Vec2 scroll_;
    std::vector<Finger> touches_;
    std::array<bool, kKeyCount> keyDown_{}, keyHeld_{}, keyUp_{}, keyChanged_{}, keyBlocked_{};
    std::array<float, 2> axes_{};
    std::vector<InputEvent> carried_;
};

}  // namespace engine
