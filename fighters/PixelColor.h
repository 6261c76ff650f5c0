#pragma once
// Wounds on a fighter's secondary sprites (the feet), which have no body piece of their own: a
// private copy of the sprite's texture, painted when a lower leg asks.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/TemplateParts.h"

namespace engine {
class Texture2D;
}

namespace game {

class PixelColor : public engine::Component, public ITemplateParts {
public:
    std::shared_ptr<engine::Texture2D> characterTexture2D;
    std::shared_ptr<engine::Texture2D> texture;  // the same copy; the painters draw into it
    engine::Color red3a, red1a, red2a, red4a;
    engine::Color colo;  // last colour drawn by a foot painter

    // A sprite to paint its wounds on.
    std::vector<std::string> missingFields() const override;

    void UpdateCharacterTexture();
    std::shared_ptr<engine::Texture2D> CopyTexture2D(const std::shared_ptr<engine::Texture2D>& source);

    // Foot painters: speckled when the lower leg is wounded, torn when it is broken.
    void Leg_Android(bool broken);
    void Leg_Bambo(bool broken);
    void LowLeg_Ragdoll(bool broken);

    // Fixed torso death pictures (not used in a fight).
    void Body1_Dead();
    void Body2_Dead();
    void Body3_Dead();
    void Body1_Dead1();
    void Body2_Dead1();
    void Body3_Dead1();

    void start() override;
};

}  // namespace game
