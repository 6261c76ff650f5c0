#pragma once
// The sounds the game asks for, as the scene's sound player (the audio manager) implements them.
// Until the scene has one, or while it is being torn down, the lookup answers none and every
// request is skipped.
namespace game {

enum class SoundCue {
    keyButton,          // item, tab and panel buttons
    pressBattle,        // the Battle button
    dropCharacterItem,  // something is placed on the field
    itemUser,           // a fighter takes an item
};

// The fighter kinds that have sounds of their own.
enum class FighterKind { Ragdoll, Android, Bambo, None };

class ISoundFront {
public:
    virtual ~ISoundFront() = default;
    virtual void playCue(SoundCue cue) = 0;
    // A body piece was hit (once per hit window).
    virtual void fighterHit(FighterKind kind) = 0;
    // A body piece touched the ground for the first time.
    virtual void fighterDrop(FighterKind kind) = 0;
    // The kind's walk loop on or off.
    virtual void fighterWalk(FighterKind kind, bool on) = 0;
};

// The scene's sound front, or none.
ISoundFront* soundFront();

inline void playCue(SoundCue cue) {
    if (ISoundFront* s = soundFront()) s->playCue(cue);
}

}  // namespace game
