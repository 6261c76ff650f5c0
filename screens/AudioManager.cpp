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

}  // namespace game
