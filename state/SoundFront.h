#pragma once
// The sound cues the battle screen asks for, played through the scene's audio manager. Nothing
// plays while the scene is being torn down (the audio manager is then neither found nor made).
#include "screens/AudioManager.h"

namespace game {

enum class SoundCue {
    keyButton,          // item, tab and panel buttons
    pressBattle,        // the Battle button
    dropCharacterItem,  // something is placed on the field
    itemUser,           // a fighter takes an item
};

inline void playCue(SoundCue cue) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    switch (cue) {
        case SoundCue::keyButton: audio->PlaySoundFX(audio->keyButton); break;
        case SoundCue::pressBattle: audio->PlaySoundFX(audio->pressBattle); break;
        case SoundCue::dropCharacterItem: audio->PlaySoundFX(audio->dropCharacterItem); break;
        case SoundCue::itemUser: audio->PlaySoundFX(audio->itemUser); break;
    }
}

}  // namespace game
