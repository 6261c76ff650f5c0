/*
 * Checks how the game's sounds pick their source, volume, loop and mute, and that the sound
 * setting silences them and the vibration. The fixture puts an AudioManager and three sources on
 * one object and lists the sources as its effects pool; lone() makes sources outside the pool for
 * the calls that are handed one. Time passes in world frames, so clips end after their length in
 * game time.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/platform/Vibration.h"
#include "screens/CheckSound.h"
#include "screens/VibrationBridge.h"

namespace {

using game::AudioManager;

// A constant signal at 1000 samples a second, so the length is easy to read: 0.2 s is 200 samples.
std::shared_ptr<engine::AudioClip> clipOf(double seconds, const std::string& name = "tone") {
    int rate = 1000;
    return engine::AudioClip::create(name, std::vector<float>(static_cast<size_t>(seconds * rate), 0.1f), 1, rate);
}

class AudioTest : public ScreensTest {
protected:
    AudioManager* audio = nullptr;
    // Plain pointers to the same sources that listFxSound refers to, in the same order, so pool[0]
    // is the first one the manager tries.
    std::vector<engine::AudioSource*> pool;

    void SetUp() override {
        auto* go = engine::GameObject::create("Audio");
        audio = go->addComponent<AudioManager>();
        for (int i = 0; i < 3; ++i) {
            pool.push_back(go->addComponent<engine::AudioSource>());
            audio->listFxSound.emplace_back(pool.back());
        }
        // The vibration record belongs to no object and outlives a test, so it is cleared here for
        // the counts to start at 0.
        engine::Vibration::resetRecord();
        frames(1);
    }
    engine::AudioSource* lone() { return engine::GameObject::create("Source")->addComponent<engine::AudioSource>(); }
};

TEST_F(AudioTest, PlaySoundFXTakesTheFirstIdleSourceAndDropsTheSoundWhenAllPlay) {
    // Three lengths tell the sources apart: at 0.3 s only the short clip is over, at 1.3 s the
    // long ones are too, and the probe started at 0.3 s still has 2 s to go.
    auto shortClip = clipOf(0.2), longClip = clipOf(1.0), probe = clipOf(3.0);
    pool[0]->playOneShot(shortClip);
    pool[1]->playOneShot(longClip);
    pool[2]->playOneShot(longClip);
    audio->PlaySoundFX(probe);  // every source plays: dropped
    seconds(0.3);
    ASSERT_FALSE(pool[0]->isPlaying());

    // A volume other than 1 beforehand, so that the check below shows PlaySoundFX setting it.
    pool[0]->setVolume(0.2f);
    audio->PlaySoundFX(probe);  // the first idle one, at full volume
    EXPECT_TRUE(pool[0]->isPlaying());
    EXPECT_FLOAT_EQ(pool[0]->volume(), 1.0f);

    seconds(1.0);  // the long clips end; a dropped 3 s probe would still sound on one of them
    EXPECT_FALSE(pool[1]->isPlaying());
    EXPECT_FALSE(pool[2]->isPlaying());
    EXPECT_TRUE(pool[0]->isPlaying());
}

TEST_F(AudioTest, PlaySoundFXLeavesMuteAloneAndSkipsGoneSources) {
    // The manager's list still refers to the destroyed source, so the search has to pass over it
    // and reach pool[1]. The plain pointer pool[0] must not be used after this.
    engine::destroy(pool[0]);
    frames(1);
    // A muted source still counts as idle: it is chosen, plays unheard, and the sound does not
    // move on to pool[2].
    pool[1]->setMute(true);
    audio->PlaySoundFX(clipOf(0.5));
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_TRUE(pool[1]->mute());
    EXPECT_FALSE(pool[2]->isPlaying());
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrAPool) {
    audio->PlaySoundFX(nullptr);
    for (auto* s : pool) EXPECT_FALSE(s->isPlaying());
    audio->listFxSound.clear();
    audio->PlaySoundFX(clipOf(0.5));
    for (auto* s : pool) EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, EverySoundIsSilentWithSoundOff) {
    game::GameSettings::SetSound(false);
    auto clip = clipOf(0.5);
    audio->PlaySoundFX(clip);
    for (auto* s : pool) EXPECT_FALSE(s->isPlaying());

    engine::AudioSource* drop = lone();
    // Already playing when the call comes, so the checks show that the source is stopped and
    // muted, not merely left unstarted.
    drop->playOneShot(clip);
    audio->PlaySound_Drop(drop, clip);
    EXPECT_FALSE(drop->isPlaying());
    EXPECT_TRUE(drop->mute());

    engine::AudioSource* walk = lone();
    walk->setClip(clip);
    walk->play();
    // Asks for the walk to start, yet with sound off the call ends as if it had asked for a stop.
    audio->PlayWalk(walk, clip, true);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_TRUE(walk->mute());

    audio->Vib();
    EXPECT_EQ(engine::Vibration::requestCount(), 0);
}

TEST_F(AudioTest, PlaySoundDropUnmutesAndPlaysAtSixTenths) {
    auto clip = clipOf(0.5);
    engine::AudioSource* s = lone();
    // Muted beforehand, so the call has to undo it.
    s->setMute(true);
    audio->PlaySound_Drop(s, clip);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->mute());
    EXPECT_FLOAT_EQ(s->volume(), 0.6f);
    EXPECT_EQ(s->clip(), clip);
}

TEST_F(AudioTest, PlayWalkLoopsAtFourTenthsAndStopsAndMutesWhenOff) {
    auto clip = clipOf(0.2);
    engine::AudioSource* s = lone();
    audio->PlayWalk(s, clip, true);
    // A repeated call while the walk plays must leave it playing and looping.
    audio->PlayWalk(s, clip, true);
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.4f);
    EXPECT_FALSE(s->mute());
    // Five times the clip's 0.2 s, so without the loop it would long have ended.
    seconds(1.0);
    EXPECT_TRUE(s->isPlaying()) << "the walk loops past its clip's length";

    audio->PlayWalk(s, clip, false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->mute());
}

TEST_F(AudioTest, CallsWithoutASourceDoNothing) {
    audio->PlaySound_Drop(static_cast<engine::AudioSource*>(nullptr), clipOf(0.1));
    audio->PlayWalk(static_cast<engine::AudioSource*>(nullptr), clipOf(0.1), true);
    // SetUp fills only the effects pool, so the manager's named sources are still empty here.
    audio->PlaySound_Drop(audio->audioRagdoll, clipOf(0.1));  // an empty handle
    audio->PlayWalk(audio->wBambo, clipOf(0.1), false);
    SUCCEED();
}

TEST_F(AudioTest, VibIsSixMillisecondsWithSoundOn) {
    audio->Vib();
    EXPECT_EQ(engine::Vibration::requestCount(), 1);
    EXPECT_EQ(engine::Vibration::lastRequestMs(), 6);
}

TEST_F(AudioTest, VibrationBridgePatternBuzzesItsOnTime) {
    // The pattern alternates waiting and buzzing: wait 100, buzz 30, wait 50, buzz 20. The request
    // is for the buzzing alone, 30 + 20 = 50 ms.
    game::VibrationBridge::Vibrate({100, 30, 50, 20}, -1);
    EXPECT_EQ(engine::Vibration::lastRequestMs(), 50);
    game::VibrationBridge::Vibrate({100}, 0);  // no on-time: nothing
    // Still the one request of the first pattern.
    EXPECT_EQ(engine::Vibration::requestCount(), 1);
}

TEST_F(AudioTest, CheckSoundFollowsTheSettingAtItsFirstFrameOnly) {
    for (bool soundOn : {false, true}) {
        game::GameSettings::SetSound(soundOn);
        engine::AudioSource* s = lone();
        // Starts from the opposite of what is expected: with sound off the source begins unmuted
        // and has to end up muted, and the other way round.
        s->setMute(soundOn);
        // The source is handed over before a frame runs, because the component acts in its first
        // frame.
        s->gameObject().addComponent<game::CheckSound>()->audio = s;
        frames(1);
        EXPECT_EQ(s->mute(), !soundOn);
        // The setting changes back after that first frame, and the mute has to stay as it was set.
        game::GameSettings::SetSound(!soundOn);
        frames(1);
        EXPECT_EQ(s->mute(), !soundOn);
    }
}

TEST_F(AudioTest, TheBattleAudioObjectHasEverySourceAndADistinctClipForEachSound) {
    auto* built = content::buildAudioManager()->getComponent<AudioManager>();
    for (auto* s : {&built->audioRagdoll, &built->audioAndroid, &built->audioBambo, &built->wRagdoll, &built->wAndroid,
                    &built->wBambo, &built->hRagdoll, &built->hAndroid, &built->hBambo})
        EXPECT_TRUE(s->get());
    EXPECT_EQ(built->listFxSound.size(), static_cast<size_t>(content::kFxPoolSize));
    std::vector<AudioManager::Clip> clips = {
        built->pressBattle, built->dropCharacterItem, built->itemUser,    built->keyButton, built->dropPeople,
        built->dropAndroid, built->dropBambo,         built->walkRagdoll, built->walkBambo, built->walkAndroid,
        built->hitRagdoll,  built->hitBambo,          built->hitAndroid};
    for (size_t i = 0; i < clips.size(); ++i) {
        // Stops the test at an empty clip, since the next line reads its name.
        ASSERT_TRUE(clips[i]) << i;
        // Compares each clip with those before it, so the 13 clips give 78 pairs and none is
        // compared with itself.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(clips[i]->name(), clips[j]->name()) << i << " " << j;
    }
}

}  // namespace
