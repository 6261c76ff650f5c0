/*
 * Picks a pair of the audio manager's members by fighter kind and hands them to it, for hits,
 * ground contact and walking. No state is kept here: the manager is looked up anew on each call,
 * so limiting how often a sound plays is up to the caller. FighterKind::None plays nothing.
 */
#include "fighters/FighterSounds.h"

#include "screens/AudioManager.h"

namespace game {

void FighterSounds::hit(FighterKind kind) {
    AudioManager* am = AudioManager::Instance();
    if (!am) return;
    switch (kind) {
        case FighterKind::Bambo: am->PlaySound_Drop(am->hBambo, am->hitBambo); break;
        case FighterKind::Android: am->PlaySound_Drop(am->hAndroid, am->hitAndroid); break;
        case FighterKind::Ragdoll: am->PlaySound_Drop(am->hRagdoll, am->hitRagdoll); break;
        case FighterKind::None: break;
    }
}

void FighterSounds::drop(FighterKind kind) {
    AudioManager* am = AudioManager::Instance();
    if (!am) return;
    switch (kind) {
        case FighterKind::Bambo: am->PlaySound_Drop(am->audioBambo, am->dropBambo); break;
        case FighterKind::Android: am->PlaySound_Drop(am->audioAndroid, am->dropAndroid); break;
        case FighterKind::Ragdoll: am->PlaySound_Drop(am->audioRagdoll, am->dropPeople); break;
        case FighterKind::None: break;
    }
}

// Turning a loop off takes the same kind that turned it on, because the kind alone selects which
// loop `on` applies to.
void FighterSounds::walk(FighterKind kind, bool on) {
    AudioManager* am = AudioManager::Instance();
    if (!am) return;
    switch (kind) {
        case FighterKind::Ragdoll: am->PlayWalk(am->wRagdoll, am->walkRagdoll, on); break;
        case FighterKind::Bambo: am->PlayWalk(am->wBambo, am->walkBambo, on); break;
        case FighterKind::Android: am->PlayWalk(am->wAndroid, am->walkAndroid, on); break;
        case FighterKind::None: break;
    }
}

}  // namespace game
