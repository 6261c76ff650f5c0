#pragma once
// A melee weapon lying on the field or held by a fighter. Lying, it hurts nobody; gripped, it sits
// on its holder's held-weapon layer and rolls its damage at every body, machine or pet it meets.
#include <memory>

#include "combat/FieldItem.h"
#include "fighters/interfaces/IStabbingWeapon.h"
#include "state/ItemTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class StabbingManager : public FieldItem, public IStabbingWeapon {
public:
    ItemTypeStabbing itemTypeStabbing = ItemTypeStabbing::Point_2;
    int damge_Min = 0;  // included
    int damge_Max = 0;  // excluded
    int force = 0;      // knock-back passed with body damage

    ItemTypeStabbing stabbingKind() const override { return itemTypeStabbing; }
    // Template set-up: the value a pet takes before the first roll, and the attack sound.
    void setInitialDamage(int damage) { damge = damage; }
    void setAudio(engine::Ref<engine::AudioSource> source) { audio = source; }
    // The value rolled last (or the initial one).
    int lastDamage() const { return damge; }
    bool soundAllowed() const { return isSound; }

    // The attack sound, asked for by the holder at each swing: only with sound on and not switched off.
    void StabbAudioAtk() override;
    void StabbAudioOff();
    void onGripped() override;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

private:
    // Whether the weapon sits on either held-weapon layer (looked up by name each time).
    bool held() const;
    int roll();

    int damge = 0;
    engine::Ref<engine::AudioSource> audio;
    bool isSound = false;
};

}  // namespace game
