#pragma once
// The game's one door to analytics. The first front registers and survives every scene load; a
// later one destroys its own object. Events go to the SDK at once, also before the dependency
// check has finished or after it has failed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/analytics/AnalyticsSdk.h"
#include "state/AnalyticsFront.h"

namespace game {

class HandleFireBase : public engine::Component, public IAnalyticsFront {
public:
    static constexpr const char* kTypeName = "HandleFireBase";

    static constexpr const char* INTERSTITIAL_ADS = "ads_interstitial_closed";
    static constexpr const char* REWARD_ADS = "ads_reward_granted";
    static constexpr const char* SELECT_ITEM_CHARACTER = "select_item_character";
    static constexpr const char* SELECT_ITEM_STABB = "select_item_stabb";
    static constexpr const char* SELECT_ITEM_RANGED = "select_item_ranged";
    static constexpr const char* SELECT_ITEM_ARMOR = "select_item_armor";
    static constexpr const char* SELECT_ITEM_MACHINE = "select_item_machine";
    static constexpr const char* SELECT_ITEM_PET = "select_item_pet";
    // The sign-up-method user property's value.
    static constexpr const char* kSignUpMethod = "local";

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    // The registered front, or none (also none once its object is being destroyed, and in a
    // world other than the one it lived in).
    static HandleFireBase* Instance();

    void awake() override;
    void start() override;
    void onDestroy() override;

    void LogEventWithString(const std::string& name) override;
    void LogEventWithFloat(const std::string& name, const std::string& parameterName, float value) override;
    void LogEventWithParameters(const std::string& name, const std::vector<AnalyticsParameter>& params) override;
    void LogLevelStart(int level) override;
    void LogLevelEnd(int level) override;
    void LogEventParameter(const std::string& name, const AnalyticsParameter& parameter) override;
    void LogCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

    // The continuation of the dependency check, on the main thread.
    void OnDependenciesChecked(DependencyStatus result);

private:
    void InitializeAnalytics();
    static AnalyticsSdk& sdk();

    static inline engine::Ref<HandleFireBase> instance_;
};

}  // namespace game
