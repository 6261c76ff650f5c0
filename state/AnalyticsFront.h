#pragma once
// The analytics front as the battle screen calls it; none while it is absent.
#include <string>

#include "engine/core/World.h"

namespace game {

class IAnalyticsFront {
public:
    virtual ~IAnalyticsFront() = default;
    // Sends one named event without parameters.
    virtual void LogEventWithString(const std::string& name) = 0;
};

inline IAnalyticsFront* analyticsFront() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<IAnalyticsFront>(true) : nullptr;
}

}  // namespace game
