#pragma once
// The trap: snaps shut on the first body piece that touches it, hurts it and clings to it from
// then on. It has no side: the layer plan decides what reaches it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class TrapColider : public engine::Component {
public:
    static constexpr int kDefaultDamage = 10;

    int force = 0;                       // knock-back passed with the damage
    engine::Ref<engine::Animator> anim;  // the snap; switched on at a body contact

    void setDamage(int d) { damage = d; }
    int damageValue() const { return damage; }
    void setAudio(engine::Ref<engine::AudioSource> source) { adio = source; }

    // The snap's sound; the snap animation calls it by event, the contact once itself.
    void AudioOn();

    void onCollisionEnter(const engine::Collision2D& collision) override;

private:
    int damage = kDefaultDamage;
    engine::Ref<engine::AudioSource> adio;
};

}  // namespace game
