/*
 * Builds the two trigger boxes that take placement taps and registers the puff template they refer
 * to by name. Both halves come from one builder that mirrors its position by side, and they share
 * the caller's item data.
 */
#include "content/screens/FieldHalves.h"

#include "content/MapTemplates.h"
#include "content/effects/EffectPresets.h"
#include "state/GameLayers.h"
#include "state/Side.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Effects.h"
#include "engine/render/ParticleEmitter.h"
#include "screens/TouchLR.h"

namespace content {

namespace {

game::TouchLR* buildHalf(const game::DataEquids* equids, bool left) {
    auto* go = engine::GameObject::create("Touch" + std::string(game::sideInfo(left).word));
    go->setLayer(game::layer::TouchArea);
    // With kHalfWidth 60 the centres land at x = -30 and x = 30, so the boxes span -60 to 0 and 0
    // to 60 and meet at the middle without overlapping.
    float centreX = -game::towardEnemy(game::sideOf(left)) * kHalfWidth / 2;  // its own half
    // The centre is (-10 + 60) / 2 = 25 and the height 70, which gives back the range -10 to 60.
    go->transform().setPosition({centreX, (kHalfBottom + kHalfTop) / 2});
    auto* box = go->addComponent<engine::BoxCollider2D>();
    box->setSize({kHalfWidth, kHalfTop - kHalfBottom});
    box->setTrigger(true);
    auto* touch = go->addComponent<game::TouchLR>();
    touch->dataEquids = equids;
    touch->isLeft = left;
    touch->effect_Spawn = engine::Template(kEffectSpawnTemplate);
    touch->groundTop = kGroundTop;
    return touch;
}

}  // namespace

void registerFieldTemplates(engine::World& world) {
    // The presets go in first because the template's maker looks one up.
    registerEffectPresets();
    world.registerTemplate(kEffectSpawnTemplate, [] {
        auto* go = engine::GameObject::create(kEffectSpawnTemplate);
        go->addComponent<engine::ParticleEmitter>()->setSettings(engine::Effects::preset(effect::DropPuff));
        return go;
    });
}

game::TouchLR* buildFieldHalves(const game::DataEquids* equids, game::TouchLR** right) {
    engine::Physics2D::setPointerLayers(game::layer::bit(game::layer::TouchArea));
    game::TouchLR* l = buildHalf(equids, true);
    game::TouchLR* r = buildHalf(equids, false);
    if (right) *right = r;
    return l;
}

}  // namespace content
