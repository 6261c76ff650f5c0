#pragma once
// The game's sound effects: short effects on a small pool of shared sources, impact and hit
// sounds on the per-fighter-kind source the caller names, the walk loops, and a short vibration.
// Every request asks the saved sound setting first and stays silent when sound is off; turning
// sound off stops nothing that already plays.
//
// One per scene, found or made on first use (AudioManager::Instance()); a made one holds no
// sources or clips and plays nothing. The battle scene's one is built in content/screens. It is the
// scene's sound front (state/SoundFront.h), through which state/ and fighters/ ask for sounds.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "state/SingletonLumoBehavior.h"
#include "state/SoundFront.h"

namespace game {

class AudioManager : public SingletonLumoBehavior<AudioManager>, public ISoundFront {
public:
    static constexpr const char* kTypeName = "AudioManager";

    using Source = engine::Ref<engine::AudioSource>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr float kFxVolume = 1.0f;
    static constexpr float kDropVolume = 0.6f;
    static constexpr float kWalkVolume = 0.4f;
    static constexpr int kVibrationMs = 6;

    // Ground impact of each fighter kind.
    Source audioRagdoll, audioAndroid, audioBambo;
    // Walk loop of each fighter kind.
    Source wRagdoll, wAndroid, wBambo;
    // Hit sound of each fighter kind.
    Source hRagdoll, hAndroid, hBambo;
    // The pool PlaySoundFX picks from, in this order.
    std::vector<Source> listFxSound;

    Clip pressBattle;        // the Battle button
    Clip dropCharacterItem;  // something placed on the field
    Clip itemUser;           // a fighter takes an item
    Clip keyButton;          // every button's click
    Clip dropPeople, dropAndroid, dropBambo;
    Clip walkRagdoll, walkBambo, walkAndroid;
    Clip hitRagdoll, hitBambo, hitAndroid;

    // Plays the clip once on the first pool source that is idle; dropped (nothing cut, nothing
    // queued) when every source plays.
    void PlaySoundFX(const Clip& clip);
    // An impact or hit on the given source: restarts it at volume 0.6; with sound off it is left
    // stopped and muted. No source: nothing.
    void PlaySound_Drop(engine::AudioSource* source, const Clip& clip);
    void PlaySound_Drop(const Source& source, const Clip& clip) { PlaySound_Drop(source.get(), clip); }
    // Starts the walk loop from its beginning at volume 0.4 (on), or stops and mutes the source
    // (off, or sound off). No source: nothing.
    void PlayWalk(engine::AudioSource* source, const Clip& clip, bool on);
    void PlayWalk(const Source& source, const Clip& clip, bool on) { PlayWalk(source.get(), clip, on); }
    // A 6 ms vibration, when sound is on.
    void Vib();

    // The sound front: cues on the effect pool, fighter sounds on the kind's own sources.
    void playCue(SoundCue cue) override;
    void fighterHit(FighterKind kind) override;
    void fighterDrop(FighterKind kind) override;
    void fighterWalk(FighterKind kind, bool on) override;
};

}  // namespace game
