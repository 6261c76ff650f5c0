// Wounds of a body piece: health lowered by every hit; a head or torso piece at or below its
// lower threshold kills the fighter. Painting, bleeding and limb breaking come on top of this.
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "fighters/Blance.h"

namespace game {

namespace {

void hit(Blance& b, int damage) {
    b.healthy -= static_cast<float>(damage);
    if (b.texture) b.texture->apply();
}

// Head and torso: at or below the lower threshold the fighter dies.
void vital(Blance& b, int damage, float lower) {
    hit(b, damage);
    if (b.healthy <= lower) b.Dead();
}

}  // namespace

void Blance::Head_Ragdoll(int damage) { vital(*this, damage, 130); }
void Blance::Body1_Ragdoll(int damage) { vital(*this, damage, 494); }
void Blance::Body2_Ragdoll(int damage) { vital(*this, damage, 618); }
void Blance::Body3_Ragdoll(int damage) { vital(*this, damage, 433); }
void Blance::UpHand_Ragdoll(int damage, bool) { hit(*this, damage); }
void Blance::LowerHand_Ragdoll(int damage, bool) { hit(*this, damage); }
void Blance::UpLeg_Ragdoll(int damage, bool) { hit(*this, damage); }
void Blance::LowLeg_Ragdoll(int damage, bool) { hit(*this, damage); }

void Blance::Head_Anroid(int damage) { vital(*this, damage, 325); }
void Blance::Body1_Anroid(int damage) { vital(*this, damage, 1300); }
void Blance::Body2_Anroid(int damage) { vital(*this, damage, 1625); }
void Blance::Body3_Anroid(int damage) { vital(*this, damage, 1138); }
void Blance::UpHand_Android(int damage, bool) { hit(*this, damage); }
void Blance::LowHand_Androi(int damage, bool) { hit(*this, damage); }
void Blance::UpLeg_Android(int damage, bool) { hit(*this, damage); }
void Blance::LowLeg_Android(int damage, bool) { hit(*this, damage); }

void Blance::Head_BamBo(int damage) { vital(*this, damage, 195); }
void Blance::Body1_Bambo(int damage) { vital(*this, damage, 618); }
void Blance::Body2_Bambo(int damage) { vital(*this, damage, 741); }
void Blance::Body3_Bambo(int damage) { vital(*this, damage, 484); }
void Blance::UpHand_Bambo(int damage, bool) { hit(*this, damage); }
void Blance::LowHand_Bambo(int damage, bool) { hit(*this, damage); }
void Blance::UpLeg_Bambo(int damage, bool) { hit(*this, damage); }
void Blance::LowLeg_Bambo(int damage, bool) { hit(*this, damage); }

void Blance::TakeHeal() {}

engine::Routine Blance::ReduceHeal(float) { co_return; }

void Blance::Heal_All() {}

void Blance::Break_Body(bool) {}

void Blance::UpdateCharacterTexture() {
    auto* renderer = getComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite() || !renderer->sprite()->texture()) return;
    auto old = renderer->sprite();
    characterTexture2D = CopyTexture2D(old->texture());
    engine::Vec2 pivot{0.5f, 0.5f};
    if (isHead_BamBo_Head) pivot = {0.7488154f, 0.3152731f};
    else if (isHead_Android_Head) pivot = {0.6002179f, 0.3885452f};
    renderer->setSprite(engine::Sprite::create(characterTexture2D, old->rect(), pivot));
    renderer->setMainTexture(characterTexture2D);
}

std::shared_ptr<engine::Texture2D> Blance::CopyTexture2D(const std::shared_ptr<engine::Texture2D>& source) {
    texture = source->copy();
    texture->apply();
    return texture;
}

void Blance::Spawn_Effect(const engine::Template&, engine::Transform&) {}
void Blance::Spawn_EffectSmall_Bombo(const engine::Template&, engine::Transform&) {}
void Blance::Spawn_EffectBig_Bombo(const engine::Template&, engine::Transform&) {}
void Blance::SpawnEffect(const engine::Template&, engine::Vec3) {}

}  // namespace game
