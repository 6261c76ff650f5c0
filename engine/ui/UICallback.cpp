#include "engine/ui/UICallback.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

namespace {
// A routine that never waits: the world resumes it once, at once, inside a callback scope.
Routine once(std::function<void()> fn) {
    fn();
    co_return;
}
}  // namespace

void runAsCallback(Component& owner, std::function<void()> fn) { owner.startRoutine(once(std::move(fn))); }

}  // namespace engine
