#include "screens/AudioManager.h"

#include "screens/VibrationBridge.h"
#include "state/GameSettings.h"

namespace game {

void AudioManager::PlaySoundFX(const Clip& clip) {
    if (!GameSettings::IsSoundOn()) return;
    if (!clip) return;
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
    source->stop();
    if (!soundOn) {
        source->setMute(true);
        return;
    }
    source->setClip(clip);
    source->setMute(false);
    source->setVolume(kDropVolume);
    if (clip) source->playOneShot(clip);
}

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

void AudioManager::fighterHit(FighterKind kind) {
    switch (kind) {
        case FighterKind::Bambo: PlaySound_Drop(hBambo, hitBambo); break;
        case FighterKind::Android: PlaySound_Drop(hAndroid, hitAndroid); break;
        case FighterKind::Ragdoll: PlaySound_Drop(hRagdoll, hitRagdoll); break;
        case FighterKind::None: break;
    }
}

void AudioManager::fighterDrop(FighterKind kind) {
    switch (kind) {
        case FighterKind::Bambo: PlaySound_Drop(audioBambo, dropBambo); break;
        case FighterKind::Android: PlaySound_Drop(audioAndroid, dropAndroid); break;
        case FighterKind::Ragdoll: PlaySound_Drop(audioRagdoll, dropPeople); break;
        case FighterKind::None: break;
    }
}

void AudioManager::fighterWalk(FighterKind kind, bool on) {
    switch (kind) {
        case FighterKind::Ragdoll: PlayWalk(wRagdoll, walkRagdoll, on); break;
        case FighterKind::Bambo: PlayWalk(wBambo, walkBambo, on); break;
        case FighterKind::Android: PlayWalk(wAndroid, walkAndroid, on); break;
        case FighterKind::None: break;
    }
}

}  // namespace game
