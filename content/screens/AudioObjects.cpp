/*
 * Assembles one game object that holds the audio manager together with the sources it plays
 * through, then fills the manager's clip fields from the synthesiser. Sources come first and clips
 * second; the clips are asked for by recipe name, so the recipes have to be registered before
 * them.
 */
#include "content/screens/AudioObjects.h"

#include "content/audio/SoundRecipes.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "screens/AudioManager.h"

namespace content {

engine::GameObject* buildAudioManager() {
    auto* go = engine::GameObject::create(game::AudioManager::kTypeName);
    auto* am = go->addComponent<game::AudioManager>();
    // Each call adds another AudioSource to the same object, so no two fields of the manager share
    // one.
    auto source = [go] { return engine::Ref<engine::AudioSource>(go->addComponent<engine::AudioSource>()); };
    am->audioRagdoll = source();
    am->audioAndroid = source();
    am->audioBambo = source();
    am->wRagdoll = source();
    am->wAndroid = source();
    am->wBambo = source();
    am->hRagdoll = source();
    am->hAndroid = source();
    am->hBambo = source();
    // With kFxPoolSize at 4 the object ends up with thirteen sources: nine named ones and these.
    for (int i = 0; i < kFxPoolSize; ++i) am->listFxSound.push_back(source());

    registerSoundRecipes();
    using engine::Synth;
    am->pressBattle = Synth::make("fanfare");
    am->dropCharacterItem = Synth::make("drop");
    am->itemUser = Synth::make("item_use");
    am->keyButton = Synth::make("click");
    am->dropPeople = Synth::make("impact_ragdoll");
    am->dropAndroid = Synth::make("impact_android");
    am->dropBambo = Synth::make("impact_bambo");
    am->walkRagdoll = Synth::make("walk_ragdoll");
    am->walkBambo = Synth::make("walk_bambo");
    am->walkAndroid = Synth::make("walk_android");
    am->hitRagdoll = Synth::make("hit_ragdoll");
    am->hitBambo = Synth::make("hit_bambo");
    am->hitAndroid = Synth::make("hit_android");
    return go;
}

}  // namespace content
