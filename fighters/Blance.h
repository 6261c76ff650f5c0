#pragma once
// One body piece of a ragdoll fighter: turns toward its target angle every frame, takes the hits
// aimed at it, hands what it touches to its fighter, and reports the fighter's death.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "fighters/interfaces/BodyPart.h"
#include "fighters/interfaces/IBodyDamage.h"
#include "state/TemplateParts.h"

namespace engine {
class Rigidbody2D;
class Texture2D;
}  // namespace engine

namespace game {

class CharacterController;
class PixelColor;

class Blance : public engine::Component, public IBodyDamage, public ITemplateParts {
public:
    // --- template data and state (names as the rest of the game reads them) ---
    BodyPart body = BodyPart::Head;
    float targetRotation = 0;  // degrees of world rotation; the fighter's posing code writes it
    engine::Ref<engine::Rigidbody2D> rb;
    float force = 0;  // each frame the piece covers force x frame time of the angle still to go
    engine::Ref<CharacterController> player;
    float healthy = 0;
    float healthyAll = 0;  // the whole fighter's health as this piece sees it
    bool isHead_Android_Head = false;
    bool isHead_Android = false;
    bool isHead_BamBo_Head = false;
    bool isHead_BamBo = false;
    std::vector<engine::Ref<Blance>> blance;  // every piece of the fighter, this one included
    engine::Template Effect_Bleed;
    engine::Ref<Blance> bla_Uphand_L, bla_Uphand_R, bla_Lowhand_L, bla_Lowhand_R;
    engine::Ref<Blance> bla_Upleg_L, bla_Upleg_R, bla_Lowleg_L, bla_Lowleg_R;
    engine::Template effectRagdoll;
    bool isSoundGround = false;
    int valueEffect = 0;
    engine::Template effect_S_L;
    engine::Template effect_S_R;
    int value2 = 0;
    std::shared_ptr<engine::Texture2D> characterTexture2D;
    std::shared_ptr<engine::Texture2D> texture;
    engine::Color red3a, red1a, red2a, red4a;
    engine::Color colo;
    engine::Ref<PixelColor> pixel_L, pixel_R;
    bool isReduceHeal = false;

    // --- damage intake ---
    void TakeDamage(int damage, int force) override;
    void TakeDamage_Stab(int damage, int force) override;
    void TakeDamage_Armor(int health) override;
    void TakeDamage_Shield(int health) override;
    bool fighterWearsArmor() const override;
    engine::Rigidbody2D* fighterTrunk() const override;
    std::string fighterLabel() const override;

    // The fighter dies as seen from this piece: every piece goes limp, then the fighter dies.
    void Dead();
    void ResetPlayer();
    void WaitOff();
    void Off_Obj();

    // --- wound painters, one per kind and piece (limbs also take the side) ---
    void Head_Ragdoll(int damage);
    void Body1_Ragdoll(int damage);
    void Body2_Ragdoll(int damage);
    void Body3_Ragdoll(int damage);
    void UpHand_Ragdoll(int damage, bool left);
    void LowerHand_Ragdoll(int damage, bool left);
    void UpLeg_Ragdoll(int damage, bool left);
    void LowLeg_Ragdoll(int damage, bool left);
    void Head_Anroid(int damage);
    void Body1_Anroid(int damage);
    void Body2_Anroid(int damage);
    void Body3_Anroid(int damage);
    void UpHand_Android(int damage, bool left);
    void LowHand_Androi(int damage, bool left);
    void UpLeg_Android(int damage, bool left);
    void LowLeg_Android(int damage, bool left);
    void Head_BamBo(int damage);
    void Body1_Bambo(int damage);
    void Body2_Bambo(int damage);
    void Body3_Bambo(int damage);
    void UpHand_Bambo(int damage, bool left);
    void LowHand_Bambo(int damage, bool left);
    void UpLeg_Bambo(int damage, bool left);
    void LowLeg_Bambo(int damage, bool left);

    // --- bleed-out, limb breaking, texture copy, effect hooks ---
    void TakeHeal();
    engine::Routine ReduceHeal(float vaTimer);
    void Heal_All();
    void Break_Body(bool left);
    void UpdateCharacterTexture();
    std::shared_ptr<engine::Texture2D> CopyTexture2D(const std::shared_ptr<engine::Texture2D>& source);
    void Spawn_Effect(const engine::Template& effect, engine::Transform& anchor);
    void Spawn_EffectSmall_Bombo(const engine::Template& effect, engine::Transform& anchor);
    void Spawn_EffectBig_Bombo(const engine::Template& effect, engine::Transform& anchor);
    void SpawnEffect(const engine::Template& effect, engine::Vec3 position);

    // A sprite to paint its wounds on.
    std::vector<std::string> missingFields() const override;

    // --- engine steps ---
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    // The `hit` line of a damage about to land (fighters/BlanceHits.cpp).
    void reportHit(int damage) const;
    void hitIntake(int damage, int force);
    void playHitSound();
    void paint(int damage);
    void knockBack(int force);
    void balance();
    void debugKey();
};

}  // namespace game
