#pragma once
// The picture a stand-in ad shows: grey stripes labelled "PLACEHOLDER AD" and the kind, on the
// overlay canvas. Full-screen kinds are modal and carry `Ad_Close`; a rewarded one counts down in
// real time and asks for its reward when the count ends. The banner is a strip along the bottom.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "services/AdInfo.h"

namespace engine {
class GameObject;
}

namespace game {

class AdPlaceholder : public engine::Component {
public:
    static constexpr const char* kCloseButton = "Ad_Close";
    static constexpr const char* kLabel = "PLACEHOLDER AD";

    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    double rewardAt = -1;  // real time the reward is granted; < 0: no reward to come
    engine::Ref<engine::Text> countdown;

    // A full-screen placeholder (interstitial, rewarded or app-open).
    static engine::GameObject* buildFullScreen(AdFormat format, const std::string& adUnitId, float rewardSeconds);
    static engine::GameObject* buildBanner(const std::string& adUnitId);

    void update() override;
};

}  // namespace game
