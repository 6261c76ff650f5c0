/*
 * Plays the game's sounds and gates them, and the vibration, on the sound setting. Cues go to
 * whichever source in a shared list is idle, while fighter sounds look up their source and clip by
 * fighter kind and restart that one source.
 */
#include "screens/AudioManager.h"

#include <iterator>

#include "screens/VibrationBridge.h"
#include "state/GameSettings.h"

namespace game {

void AudioManager::PlaySoundFX(const Clip& clip) {
    if (!GameSettings::IsSoundOn()) return;
    if (!clip) return;
    // The first idle source takes the clip. When all are busy the sound is dropped, so playing
    // sounds are never cut off.
    for (const Source& ref : listFxSound) {
        engine::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        source->setVolume(kFxVolume);
        source->playOneShot(clip);
        return;
    }
}

void AudioManager::PlaySound_Drop(engine::AudioSource* source, const Clip& clip) {
    if (!source) return;
    bool soundOn = GameSettings::IsSoundOn();
    // Stopping comes before the setting is looked at, so a sound still running ends even when
    // sound has been switched off.
    source->stop();
    if (!soundOn) {
        source->setMute(true);
        return;
    }
    source->setClip(clip);
    // Undoes the mute left by an earlier call made with the sound off.
    source->setMute(false);
    source->setVolume(kDropVolume);
    if (clip) source->playOneShot(clip);
}

// Every call stops the source first, so repeating it with on set starts the loop anew; call it
// when walking starts or ends, not on each frame.
void AudioManager::PlayWalk(engine::AudioSource* source, const Clip& clip, bool on) {
    if (!source) return;
    if (!GameSettings::IsSoundOn()) {
        source->stop();
        source->setMute(true);
        return;
    }
    source->stop();
    if (!on) {
        source->setMute(true);
        return;
    }
    source->setClip(clip);
    source->setLoop(true);
    source->setMute(false);
    source->setVolume(kWalkVolume);
    source->play();
}

void AudioManager::Vib() {
    if (GameSettings::IsSoundOn()) VibrationBridge::Vibrate(kVibrationMs);
}

void AudioManager::playCue(SoundCue cue) {
    switch (cue) {
    case SoundCue::keyButton: PlaySoundFX(keyButton); break;
    case SoundCue::pressBattle: PlaySoundFX(pressBattle); break;
    case SoundCue::dropCharacterItem: PlaySoundFX(dropCharacterItem); break;
    case SoundCue::itemUser: PlaySoundFX(itemUser); break;
    }
}

namespace {
// The sources and clips of one fighter kind.
struct KindSounds {
    AudioManager::Source AudioManager::*impact;
    AudioManager::Clip AudioManager::*drop;
    AudioManager::Source AudioManager::*walkSource;
    AudioManager::Clip AudioManager::*walk;
    AudioManager::Source AudioManager::*hitSource;
    AudioManager::Clip AudioManager::*hit;
};
// By FighterKind; None has no sounds.
const KindSounds* kindSounds(FighterKind kind) {
    using A = AudioManager;
    // Rows must follow the FighterKind values from 0, since the kind is the index.
    static constexpr KindSounds kSounds[] = {
        {&A::audioRagdoll, &A::dropPeople, &A::wRagdoll, &A::walkRagdoll, &A::hRagdoll, &A::hitRagdoll},
        {&A::audioAndroid, &A::dropAndroid, &A::wAndroid, &A::walkAndroid, &A::hAndroid, &A::hitAndroid},
        {&A::audioBambo, &A::dropBambo, &A::wBambo, &A::walkBambo, &A::hBambo, &A::hitBambo},
    };
    // The unsigned cast turns a negative kind into a huge index, so one range test rejects values
    // on either side and the callers play nothing.
    auto i = static_cast<size_t>(kind);
    return i < std::size(kSounds) ? &kSounds[i] : nullptr;
}
}  // namespace

void AudioManager::fighterHit(FighterKind kind) {
    if (const KindSounds* k = kindSounds(kind)) PlaySound_Drop(this->*k->hitSource, this->*k->hit);
}

void AudioManager::fighterDrop(FighterKind kind) {
    if (const KindSounds* k = kindSounds(kind)) PlaySound_Drop(this->*k->impact, this->*k->drop);
}

// The source belongs to the kind, not to one fighter, so switching it off silences the steps of
// all fighters of that kind.
void AudioManager::fighterWalk(FighterKind kind, bool on) {
    if (const KindSounds* k = kindSounds(kind)) PlayWalk(this->*k->walkSource, this->*k->walk, on);
}

}  // namespace game
