/*
 * Gives a sprite its own copy of its texture and paints wounds into that copy. The copy is made at
 * start and kept in `texture`, which every painter reaches through canvasOf, so it has to exist
 * before a painter is called. The painters differ only in the foot kind or death pattern they
 * select.
 */
#include "fighters/PixelColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "fighters/wounds/DeathPatterns.h"
#include "fighters/wounds/TextureCopy.h"
#include "fighters/wounds/WoundPainter.h"

namespace game {

namespace {

// The canvas borrows the texture and points at `colo`, so it must not outlive the component; the
// helpers below build a fresh one for each call.
wounds::WoundCanvas canvasOf(PixelColor& p) { return {p.texture.get(), {p.red1a, p.red2a, p.red3a}, &p.colo}; }

void foot(PixelColor& p, wounds::WoundKind kind, bool broken) {
    auto canvas = canvasOf(p);
    wounds::runFootPainter(wounds::footSpec(kind), broken, canvas);
}

void pattern(PixelColor& p, wounds::DeathPatternId id) {
    auto canvas = canvasOf(p);
    wounds::paintDeathPattern(wounds::deathPattern(id), canvas);
}

}  // namespace

void PixelColor::start() { UpdateCharacterTexture(); }

// Tests the same condition that makes UpdateCharacterTexture return without a copy.
std::vector<std::string> PixelColor::missingFields() const {
    const auto* renderer = getComponent<engine::SpriteRenderer>();
    if (renderer && renderer->sprite()) return {};
    return {"SpriteRenderer with a sprite"};
}

void PixelColor::UpdateCharacterTexture() {
    auto* renderer = getComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return;
    characterTexture2D = CopyTexture2D(renderer->sprite()->texture());
    wounds::showOnCopy(*renderer, characterTexture2D, {0.5f, 0.5f});
}

// Also stores the copy in `texture`, which redirects all later painting to it. Called on its own,
// it leaves the renderer and characterTexture2D unchanged, so new wounds would go to a texture not
// yet shown.
std::shared_ptr<engine::Texture2D> PixelColor::CopyTexture2D(const std::shared_ptr<engine::Texture2D>& source) {
    texture = wounds::copyTexture(source.get());
    return texture;
}

void PixelColor::Leg_Android(bool broken) { foot(*this, wounds::WoundKind::Android, broken); }
void PixelColor::Leg_Bambo(bool broken) { foot(*this, wounds::WoundKind::Bambo, broken); }
void PixelColor::LowLeg_Ragdoll(bool broken) { foot(*this, wounds::WoundKind::Ragdoll, broken); }

void PixelColor::Body1_Dead() { pattern(*this, wounds::DeathPatternId::Body1_Dead); }
void PixelColor::Body2_Dead() { pattern(*this, wounds::DeathPatternId::Body2_Dead); }
void PixelColor::Body3_Dead() { pattern(*this, wounds::DeathPatternId::Body3_Dead); }
void PixelColor::Body1_Dead1() { pattern(*this, wounds::DeathPatternId::Body1_Dead1); }
void PixelColor::Body2_Dead1() { pattern(*this, wounds::DeathPatternId::Body2_Dead1); }
void PixelColor::Body3_Dead1() { pattern(*this, wounds::DeathPatternId::Body3_Dead1); }

}  // namespace game
