/*
 * Drains SDL's event queue and turns each event the game knows into an InputEvent, dropping the
 * rest. Positions are converted from SDL's top-down window coordinates to bottom-up pixels of the
 * renderer's output, and pushMouseButton() does the reverse to feed SDL's queue. Finger ids live
 * in fingers_ from the first event of a finger until its release, so events must be translated in
 * order.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <cmath>

namespace engine {

using Type = InputEvent::Type;

namespace {

Key keyFor(SDL_Keycode k) {
    // The three range mappings rely on letters, digits and function keys being consecutive in both
    // enums: SDLK_c is 2 past SDLK_a, so it gives Key::A + 2, which is Key::C.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_EQUALS: return Key::Equals;
    case SDLK_COMMA: return Key::Comma;
    case SDLK_PERIOD: return Key::Period;
    case SDLK_SLASH: return Key::Slash;
    default: return Key::None;
    }
}

int buttonFor(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    // Extra mouse buttons get -1, which translate() drops.
    default: return -1;
    }
}

// The window's size in the pixels the game draws in (its renderer's output, which a high-density
// screen makes larger than the window's own size), and that scale.
struct View {
    Vec2 size;
    // Output pixels per window unit; stays 1 when there is no renderer to ask.
    Vec2 scale{1, 1};
};

View viewOf(uint32_t windowId) {
    View v;
    SDL_Window* win = SDL_GetWindowFromID(windowId);
    if (!win) return v;
    int w = 0, h = 0;
    SDL_GetWindowSize(win, &w, &h);
    // The window's own size stands unless the renderer reports its output. The checks on w and h
    // keep the divisions below from dividing by zero, for which the scale stays 1.
    v.size = {float(w), float(h)};
    int ow = 0, oh = 0;
    if (SDL_Renderer* r = SDL_GetRenderer(win); r && SDL_GetRendererOutputSize(r, &ow, &oh) == 0 && w > 0 && h > 0) {
        v.scale = {float(ow) / float(w), float(oh) / float(h)};
        v.size = {float(ow), float(oh)};
    }
    return v;
}

// SDL counts y down from the top of the window; the game counts it up from the bottom.
Vec2 screenPoint(uint32_t windowId, int x, int y) {
    View v = viewOf(windowId);
    // For an 800x600 window drawn at 1600x1200 the scale is 2, so SDL's (50, 100) becomes (100,
    // 1200 - 200) = (100, 1000).
    return {float(x) * v.scale.x, v.size.y - float(y) * v.scale.y};
}

}  // namespace

// A finger keeps its small id for as long as it is down; a new one takes the lowest id not in use,
// so ids are reused after a release.
int SdlInputSource::fingerIdFor(int64_t sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    int id;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        id = 1;
        // The map is ordered by SDL's ids, not by ours, so every bump of id restarts the search.
        // With 1 and 3 in use, 1 is found taken, 2 is not, and the new finger gets 2.
        for (bool taken = true; taken;) {
            taken = false;
            for (auto& [_, used] : fingers_)
                if (used == id) {
                    taken = true;
                    ++id;
                    break;
                }
        }
        fingers_[sdlFinger] = id;
    }
    // Erased only after the id is read, so the release carries the same id as the finger's earlier
    // events.
    if (release) fingers_.erase(sdlFinger);
    return id;
}

// A case that breaks reaches the push_back at the end; a case that returns produces no event.
void SdlInputSource::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    InputEvent ev;
    switch (e.type) {
    case SDL_QUIT: ev.type = Type::Quit; break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: ev.type = Type::Pause; break;
        case SDL_WINDOWEVENT_RESTORED: ev.type = Type::Resume; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: ev.type = Type::FocusGained; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: ev.type = Type::FocusLost; break;
        case SDL_WINDOWEVENT_CLOSE: ev.type = Type::Quit; break;
        default: return;
        }
        break;
    case SDL_MOUSEMOTION:
        ev.type = Type::PointerMove;
        ev.position = screenPoint(e.motion.windowID, e.motion.x, e.motion.y);
        // Marks the mouse events SDL makes out of touches, as opposed to those of a real mouse.
        ev.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
        ev.button = buttonFor(e.button.button);
        if (ev.button < 0) return;
        ev.position = screenPoint(e.button.windowID, e.button.x, e.button.y);
        ev.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
        break;
    case SDL_MOUSEWHEEL: {
        ev.type = Type::Scroll;
        // SDL reports negated amounts when the direction is flipped; the factor turns them back.
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        ev.scroll = {float(e.wheel.x) * dir, float(e.wheel.y) * dir};
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        ev.type = e.type == SDL_FINGERDOWN ? Type::TouchDown : e.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove;
        ev.fingerId = fingerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        // Finger positions are fractions of the window.
        Vec2 size = viewOf(e.tfinger.windowID).size;
        // SDL measures the fraction down from the top, so 0.25 in an output 1200 high lands at y =
        // 900. The size is already in output pixels and needs no scale.
        ev.position = {e.tfinger.x * size.x, (1.f - e.tfinger.y) * size.y};
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat of a held key is dropped, so holding it counts as one press.
        if (e.key.repeat) return;
        ev.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        ev.key = keyFor(e.key.keysym.sym);
        if (ev.key == Key::None) return;
        break;
    default: return;
    }
    out.push_back(ev);
}

bool SdlInputSource::pushMouseButton(SDL_Window* window, Vec2 screenPx, bool down) {
    if (!window) return false;
    uint32_t id = SDL_GetWindowID(window);
    View v = viewOf(id);
    // Inverse of screenPoint(), rounded because SDL's mouse coordinates are whole numbers: in the
    // 800x600 window drawn at 1600x1200, (100, 1000) goes back to (50, 100).
    int x = static_cast<int>(std::lround(screenPx.x / v.scale.x));
    int y = static_cast<int>(std::lround((v.size.y - screenPx.y) / v.scale.y));
    SDL_Event move{};
    move.motion.type = SDL_MOUSEMOTION;
    move.motion.windowID = id;
    move.motion.x = x;
    move.motion.y = y;
    // Zeroed, so the device id is not SDL's touch mouse and translate() reads the event as a real
    // mouse's.
    SDL_Event press{};
    press.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    press.button.windowID = id;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    press.button.clicks = 1;
    press.button.x = x;
    press.button.y = y;
    // The move goes first so the pointer is in place when the button changes; if it cannot be
    // queued, the button event is not tried.
    return SDL_PushEvent(&move) == 1 && SDL_PushEvent(&press) == 1;
}

bool SdlInputSource::hasQueuedMouseEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    // Counts without removing anything. The range covers motion, button down and button up; wheel
    // events lie outside it.
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP) > 0;
}

void SdlInputSource::poll(std::vector<InputEvent>& out) {
    // SDL may not be running its event subsystem; there is then nothing to read.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
}

}  // namespace engine
