#pragma once
// The analytics front as the game calls it; none while it is absent.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/World.h"

namespace game {

// One named event parameter: a text, a 64-bit float or a 64-bit integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

class IAnalyticsFront {
public:
    virtual ~IAnalyticsFront() = default;
    // Sends one named event without parameters.
    virtual void LogEventWithString(const std::string& name) = 0;
    // Sends `name` with one parameter, the value widened to a 64-bit float.
    virtual void LogEventWithFloat(const std::string& name, const std::string& parameterName, float value) = 0;
    // Sends `name` with its parameters in the order given (the ad manager's impression event).
    virtual void LogEventWithParameters(const std::string& name, const std::vector<AnalyticsParameter>& params) = 0;
    virtual void LogLevelStart(int level) = 0;
    // Sends the level-up event.
    virtual void LogLevelEnd(int level) = 0;
    // Kept for callers bound in the editor; they send nothing.
    virtual void LogEventParameter(const std::string& name, const AnalyticsParameter& parameter) = 0;
    virtual void LogCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

inline IAnalyticsFront* analyticsFront() {
    engine::World* w = engine::World::current();
    return w ? w->findObjectOfType<IAnalyticsFront>(true) : nullptr;
}

}  // namespace game
