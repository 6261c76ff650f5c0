#pragma once
// The analytics front as the battle screen calls it; none while it is absent.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace game {

// One named parameter of an event: a text or a 64-bit float.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class IAnalyticsFront {
public:
    virtual ~IAnalyticsFront() = default;
    // Sends one named event without parameters.
    virtual void LogEventWithString(const std::string& name) = 0;
    // Sends one named event with its parameters, in order. A front that takes no parameters drops
    // the event.
    virtual void LogEventWithParameters(const std::string& /*name*/,
                                        const std::vector<AnalyticsParameter>& /*parameters*/) {}
};

inline IAnalyticsFront* analyticsFront() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<IAnalyticsFront>(true) : nullptr;
}

}  // namespace game
