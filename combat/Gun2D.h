#pragma once
// The firing part of a ranged weapon (guns, the bow, the flame and tesla guns, the magic staff,
// thrown stones, javelins and stars). The holder calls Battle() when it starts or resumes an
// attack and StopAllAction() when it loses its enemy or dies; Battle() repeats one fire routine
// by name, each call firing at most one projectile from the side's template.
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/interfaces/IGunFire.h"
#include "state/Side.h"
#include "state/TemplateParts.h"

namespace game {

class RangedManager;

class Gun2D : public engine::Component, public IGunFire, public ITemplateParts {
public:
    // --- template data ---
    engine::Ref<engine::Transform> bulletSpawnPoint;  // muzzle; its right axis is the firing direction
    engine::Template bulletPrefab_L;                  // projectile of a gun on the Left held-weapon layer
    engine::Template bulletPrefab_R;
    float bulletSpeed = 10;
    engine::Ref<engine::Rigidbody2D> rb;  // takes the recoil
    int force = 0;                        // recoil, along the gun's own right axis
    float time = 1;                       // period of fire; for bursts the pause between them
    engine::Ref<RangedManager> RangGun;
    engine::Ref<engine::GameObject> effect;  // muzzle flash, shown for 0.1 s at a shot
    int numBullet = 0;                       // calls counted in the current burst
    int limit = 2;                           // a burst ends on the call that brings numBullet to it
    bool isStone = false;
    bool isBow = false;
    engine::Ref<engine::SpriteRenderer> ninja;  // the projectile held in the hand
    engine::Ref<engine::AudioSource> audio;     // attack sound

    // A thrown weapon (stone, javelin, star) has left the hand: its gun starts nothing more.
    bool isSpent = false;

    void Battle() override;
    void StopAllAction() override;
    void RangedAudioAtk();
    void RangedAudioAtkOff();

    void start() override { numBullet = 0; }
    // Its ranged record, the muzzle, both sides' projectiles and the recoil's body.
    std::vector<std::string> missingFields() const override;

private:
    void FireBurst();
    void FireShot();
    void FireAimed();
    void FireThrow();
    void FireStream();
    void EffectOffBurst(float from);
    void EffectOffShot(float from);
    void NinjaOnShot(float from);
    void NinjaOnThrow(float from);

    void repeat(const char* name, void (Gun2D::*routine)(), float delay, float period);
    // The holder is dead: every pending call and routine stops; true when the call must fire nothing.
    bool stopGuard(bool soundOff);
    // The side whose held-weapon layer the gun is on; none while it lies on the field.
    std::optional<Side> side() const;
    // Makes the side's projectile at the muzzle; null on neither side or without a muzzle.
    engine::GameObject* spawn(std::optional<Side> side, engine::Vec3 euler);
    void launch(engine::GameObject* shot);
    void recoil();
    void showEffect(bool on);
    void showNinja(bool on);
    void spend();
    bool thrownKind() const;
    engine::Routine counter(float from, float wait, int limit, void (Gun2D::*action)());
    void hideEffect() { showEffect(false); }
    // A spent thrown weapon has left the hand for good: its picture stays hidden.
    void unhideNinja() { showNinja(!isSpent); }
};

}  // namespace game
