#pragma once
// Input fed from code: the script player and tests queue events, the next frame applies them.
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInput final : public InputSource {
public:
    // Left button at a world point (placed on screen through the main camera when applied).
    void pressAt(Vec2 world, int button = 0);
    void releaseAt(Vec2 world, int button = 0);
    void moveTo(Vec2 world);
    // The same at screen pixels (origin bottom-left).
    void pressScreen(Vec2 px, int button = 0);
    void releaseScreen(Vec2 px, int button = 0);
    void moveScreen(Vec2 px);
    void scroll(Vec2 delta);
    void touchBegin(int fingerId, Vec2 px);
    void touchMove(int fingerId, Vec2 px);
    void touchEnd(int fingerId, Vec2 px);
    void touchCancel(int fingerId);
    void keyDown(Key key);
    void keyUp(Key key);
    void push(const InputEvent& e) { queue_.push_back(e); }

    bool empty() const { return queue_.empty(); }
    void poll(std::vector<InputEvent>& out) override;

private:
    void pointer(InputEvent::Type type, Vec2 where, bool world, int button);
    void touch(InputEvent::Type type, int fingerId, Vec2 px);
    std::vector<InputEvent> queue_;
};

}  // namespace engine
