#pragma once
// A headless world over a temporary data folder, with the event lines captured, a fixed time zone
// and a clock the test sets. boot() is a restart of the application over the same folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/notifications/LocalTime.h"

class ServicesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    TempFolder folder;
    std::vector<std::string> events;
    std::unique_ptr<engine::World> world;
    std::optional<uint64_t> seed;  // as --seed gives it; none: the default seed

    void SetUp() override {
        engine::log::setVerbose(false);
        engine::events::setPrint(false);
        engine::events::setSink([this](const std::string& line) { events.push_back(line); });
        const char* tz = std::getenv("TZ");
        if (tz) savedTz_ = tz;
        setTimeZone("UTC0");
        boot();
    }
    void TearDown() override {
        world.reset();
        engine::MainThreadQueue::drain();
        game::localTime::setClock({});
        game::AnalyticsSdk::setCheckAnswer(std::nullopt);
        if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        engine::events::setSink({});
        engine::events::setPrint(true);
    }

    void boot(const std::string& dataDir = "") {
        world.reset();
        engine::EngineConfig cfg;
        cfg.headless = true;
        cfg.dataDir = dataDir.empty() ? folder.str() : dataDir;
        cfg.seed = seed.value_or(cfg.seed);
        cfg.seedGiven = seed.has_value();
        world = std::make_unique<engine::World>(cfg);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runFrame(kFrame);
    }
    static void setTimeZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // A local date and time of the current time zone.
    static game::localTime::TimePoint local(int y, int mo, int d, int h, int mi, int s = 0) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        return game::localTime::Clock::from_time_t(std::mktime(&tm));
    }
    static std::tm localTm(game::localTime::TimePoint t) {
        std::time_t s = game::localTime::Clock::to_time_t(t);
        std::tm tm{};
        localtime_r(&s, &tm);
        return tm;
    }
    int linesOf(const std::string& prefix) const {
        int n = 0;
        for (auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }

private:
    std::optional<std::string> savedTz_;
};
