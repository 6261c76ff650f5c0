/*
 * Keeps one analytics component registered and passes the game's events through it to the
 * AnalyticsSdk system of the current world. awake claims the shared slot, start asks the SDK to
 * check its dependencies, and the result comes back to OnDependenciesChecked, which turns
 * collection on when the status is Available. onDestroy gives the slot up again.
 */
#include "services/analytics/HandleFireBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

HandleFireBase* HandleFireBase::Instance() {
    HandleFireBase* f = instance_.get();
    // A front whose object is already marked for destruction counts as absent, so awake of a new
    // front can take the slot before the old one's onDestroy has run.
    return (f && !f->gameObject().isDestroyRequested()) ? f : nullptr;
}

AnalyticsSdk& HandleFireBase::sdk() { return engine::world().system<AnalyticsSdk>(); }

void HandleFireBase::awake() {
    HandleFireBase* current = Instance();
    if (!current) {
        engine::world().dontDestroyOnLoad(&gameObject());
        instance_ = engine::Ref<HandleFireBase>(this);
    } else if (current != this) {
        engine::destroy(&gameObject());
    }
}

void HandleFireBase::start() {
    // The reply may come after this front is gone (the run ends first).
    sdk().checkAndFixDependenciesAsync([self = engine::Ref<HandleFireBase>(this)](DependencyStatus result) {
        if (HandleFireBase* f = self.get()) f->OnDependenciesChecked(result);
    });
}

void HandleFireBase::onDestroy() {
    // A duplicate destroyed by awake, or an old front whose slot a newer one has taken, must not
    // clear the registration of the live front.
    if (instance_.get() == this) instance_.reset();
}

void HandleFireBase::OnDependenciesChecked(DependencyStatus result) {
    dependencyStatus = result;
    const std::string name(dependencyStatusName(result));
    engine::log::debug("analytics dependencies: " + name);
    if (result == DependencyStatus::Available) {
        InitializeAnalytics();
    } else {
        // No retry: events keep going to the SDK, which may or may not collect them.
        engine::log::error("analytics dependencies unavailable: " + name);
    }
}

void HandleFireBase::InitializeAnalytics() {
    AnalyticsSdk& s = sdk();
    s.setAnalyticsCollectionEnabled(true);
    s.setUserProperty(AnalyticsSdk::kUserPropertySignUpMethod, kSignUpMethod);
}

void HandleFireBase::LogEventWithString(const std::string& name) { sdk().logEvent(name); }

void HandleFireBase::LogEventWithFloat(const std::string& name, const std::string& parameterName, float value) {
    // Widening keeps the float's exact value: 0.1f arrives as about 0.100000001, not as 0.1.
    sdk().logEvent(name, parameterName, static_cast<double>(value));
}

void HandleFireBase::LogEventWithParameters(const std::string& name, const std::vector<AnalyticsParameter>& params) {
    sdk().logEvent(name, params);
}

void HandleFireBase::LogLevelStart(int level) {
    sdk().logEvent(AnalyticsSdk::kEventLevelStart, {{AnalyticsSdk::kParameterLevel, std::int64_t{level}}});
}

void HandleFireBase::LogLevelEnd(int level) {
    sdk().logEvent(AnalyticsSdk::kEventLevelUp, {{AnalyticsSdk::kParameterLevel, std::int64_t{level}}});
}

void HandleFireBase::LogEventParameter(const std::string&, const AnalyticsParameter&) {}

void HandleFireBase::LogCurrentScreen(const std::string&, const std::string&) {}

}  // namespace game
