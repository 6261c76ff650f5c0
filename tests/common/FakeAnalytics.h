#pragma once
// An analytics front that keeps what it is sent, for tests of the callers.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "state/AnalyticsFront.h"

struct FakeAnalytics : engine::Component, game::IAnalyticsFront {
    std::vector<std::string> events;  // named events without parameters, in order
    std::vector<std::pair<std::string, std::vector<game::AnalyticsParameter>>> withParameters;

    void LogEventWithString(const std::string& name) override { events.push_back(name); }
    void LogEventWithParameters(const std::string& name, const std::vector<game::AnalyticsParameter>& p) override {
        withParameters.emplace_back(name, p);
    }
    void LogEventWithFloat(const std::string&, const std::string&, float) override {}
    void LogLevelStart(int) override {}
    void LogLevelEnd(int) override {}
    void LogEventParameter(const std::string&, const game::AnalyticsParameter&) override {}
    void LogCurrentScreen(const std::string&, const std::string&) override {}
};
