#pragma once
// Runs UI handlers the way the world runs a component's callback, so that a handler which destroys
// objects (its own panel, the button itself) still finds them usable until it returns. Pointer
// events arrive from systems, outside any callback, where a destroy would take effect at once.
#include <functional>

namespace engine {

class Component;

// Runs fn now, as a callback of owner (which must be active).
void runAsCallback(Component& owner, std::function<void()> fn);

}  // namespace engine
