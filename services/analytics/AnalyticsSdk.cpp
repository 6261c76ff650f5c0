/*
 * Stands in for an analytics SDK by writing every call as a JSON record to a journal file. Events,
 * user properties and the collection switch differ by their "kind" field. The dependency check
 * answers asynchronously: a short-lived thread posts the callback to the main-thread queue, and
 * that thread is joined before another check starts or the object goes away.
 */
#include "services/analytics/AnalyticsSdk.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"

namespace game {

namespace {
std::optional<DependencyStatus> g_answer;  // read and written on the main thread only

std::filesystem::path journalFile(const engine::World& world) {
    // An empty folder gives an empty path, which makes the journal refuse every append instead of
    // writing to the working directory.
    std::filesystem::path folder = engine::dataFolder::of(world.config());
    return folder.empty() ? folder : folder / AnalyticsSdk::kFileName;
}

nlohmann::ordered_json parameterJson(const AnalyticsParameter& p) {
    nlohmann::ordered_json j;
    j["name"] = p.name;
    // The visitor stores whichever alternative the variant holds, so the value keeps its own JSON
    // type.
    std::visit([&](const auto& v) { j["value"] = v; }, p.value);
    return j;
}

nlohmann::ordered_json eventRecord(const std::string& name) {
    nlohmann::ordered_json j;
    j["kind"] = "event";
    j["name"] = name;
    // Set even for events without parameters, so "params" is present in every event record.
    j["params"] = nlohmann::ordered_json::array();
    return j;
}
}  // namespace

std::string_view dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "Unknown";
}

AnalyticsSdk::AnalyticsSdk(engine::World& world) : journal_(journalFile(world)) {}

// Destroying a std::thread that is still joinable ends the program, so it is joined first.
AnalyticsSdk::~AnalyticsSdk() { waitForCheck(); }

void AnalyticsSdk::setCheckAnswer(std::optional<DependencyStatus> answer) { g_answer = answer; }

void AnalyticsSdk::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Assigning to a joinable std::thread would also terminate the program.
    waitForCheck();
    // Read here, before the thread starts, so the worker only carries a copy and does not touch
    // g_answer.
    const DependencyStatus answer = g_answer.value_or(DependencyStatus::Available);
    checker_ = std::thread([answer, done = std::move(done)]() mutable {
        engine::MainThreadQueue::post([answer, done = std::move(done)] {
            if (done) done(answer);
        });
    });
}

void AnalyticsSdk::waitForCheck() {
    // Waits only until the callback is posted, not until it has run, so the main thread can call
    // this without blocking on its own queue.
    if (checker_.joinable()) checker_.join();
}

void AnalyticsSdk::setAnalyticsCollectionEnabled(bool enabled) {
    nlohmann::ordered_json j;
    j["kind"] = "collection";
    j["enabled"] = enabled;
    journal_.append(j);
}

void AnalyticsSdk::setUserProperty(const std::string& name, const std::string& value) {
    nlohmann::ordered_json j;
    j["kind"] = "user_property";
    j["name"] = name;
    j["value"] = value;
    journal_.append(j);
}

void AnalyticsSdk::logEvent(const std::string& name) { journal_.append(eventRecord(name)); }

void AnalyticsSdk::logEvent(const std::string& name, const std::string& parameterName, double value) {
    // Naming the vector type selects the list overload below, which builds the record.
    logEvent(name, std::vector<AnalyticsParameter>{{parameterName, value}});
}

void AnalyticsSdk::logEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    nlohmann::ordered_json j = eventRecord(name);
    for (const AnalyticsParameter& p : params) j["params"].push_back(parameterJson(p));
    journal_.append(j);
}

}  // namespace game
