/*
 * Pins down what a source reports as playing and what it hands to the mix, on the null back end
 * with time stepped by hand. Most tests start sounds, run a counted number of frames and compare
 * isPlaying() with the clip length times 60. Others read the audio system's snapshot, which lists
 * the voices with their gain, id and loop flag. The two can differ: a voice that has ended stays
 * in the snapshot for a while after isPlaying() turns false.
 */
#include "engine/audio/AudioSource.h"

#include "AudioFixture.h"
#include "engine/core/Log.h"

using engine::AudioSource;
using engine::AudioSystem;

TEST_F(AudioTest, HeadlessWorldUsesTheNullBackEnd) { EXPECT_STREQ(world.system<AudioSystem>().backendName(), "null"); }

TEST_F(AudioTest, OneShotPlaysForItsLengthOnTheNullBackEnd) {
    struct Case {
        double seconds;
        int frames;  // at 60 frames a second
    };
    // Frames are rounded up: 0.01 s is 0.6 of a frame and still plays for one.
    for (Case c : {Case{0.5, 30}, Case{0.1, 6}, Case{1.0, 60}, Case{0.01, 1}}) {
        SCOPED_TRACE(c.seconds);
        AudioSource* s = source();
        s->playOneShot(clipOf(c.seconds));
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(framesUntilSilent(s), c.frames);
        frames(3);
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioTest, PlayingOutlastsEveryOneShotAndTheMainClip) {
    AudioSource* s = source();
    s->setClip(clipOf(0.2));
    s->play();
    s->playOneShot(clipOf(0.5));
    // 20 frames are 0.33 s, past the 0.2 s clip (12 frames) but short of the one-shot's 30, which
    // the next ten complete.
    frames(20);  // the clip of play() is over, the one-shot is not
    EXPECT_TRUE(s->isPlaying());
    frames(10);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, AudioRunsOnRealTimeWhileTheGameIsPaused) {
    AudioSource* s = source();
    // On scaled time the sound would never end; on real time 0.25 s is 15 frames.
    world.setTimeScale(0);
    s->playOneShot(clipOf(0.25));
    EXPECT_EQ(framesUntilSilent(s), 15);
}

TEST_F(AudioTest, StopEndsEverythingItStarted) {
    AudioSource* s = source();
    s->setClip(clipOf(1.0));
    s->setLoop(true);
    s->play();
    s->playOneShot(clipOf(1.0));
    s->playOneShot(clipOf(1.0));
    frames(2);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    world.runFrame(kFrame);
    // Stopped voices are gone after one frame, without the tail that a voice gets when it runs
    // out.
    EXPECT_TRUE(world.system<AudioSystem>().snapshot().empty());
}

TEST_F(AudioTest, LoopPlaysUntilStoppedAndSwitchingItOffFinishesThePass) {
    AudioSource* s = source();
    s->setClip(clipOf(0.5));
    s->setLoop(true);
    s->play();
    frames(75);  // two and a half passes
    EXPECT_TRUE(s->isPlaying());
    s->setLoop(false);  // 0.25 s into the third pass
    // 75 frames are 1.25 s, so half of the 0.5 s pass is left, which is 15 frames.
    EXPECT_EQ(framesUntilSilent(s), 15);
}

TEST_F(AudioTest, LoopSwitchedOnAfterTheClipEndedDoesNotRestartIt) {
    AudioSource* s = source();
    s->setClip(clipOf(0.2));
    s->play();
    frames(15);
    EXPECT_FALSE(s->isPlaying());
    s->setLoop(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipFromItsStart) {
    AudioSource* s = source();
    s->setClip(clipOf(0.5));
    s->play();
    frames(20);
    s->play();
    // The full 30 frames, not the 10 that were left before the restart.
    EXPECT_EQ(framesUntilSilent(s), 30);
    // A restart is a new voice for the device, so it plays from the clip's first sample.
    s->play();
    auto first = world.system<AudioSystem>().snapshot();
    s->play();
    auto second = world.system<AudioSystem>().snapshot();
    // One voice each time: the restart replaces the playing voice and does not add to it.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(first[0].id, second[0].id);
}

TEST_F(AudioTest, VolumeMuteAndScaleReachTheMix) {
    AudioSource* s = source();
    s->setClip(clipOf(1.0));
    s->setVolume(0.6f);
    s->play();
    s->playOneShot(clipOf(1.0), 0.5f);
    auto voices = world.system<AudioSystem>().snapshot();
    ASSERT_EQ(voices.size(), 2u);
    // The clip of play() comes first, then the one-shot, whose gain is the volume times its own
    // scale: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(voices[0].gain, 0.6f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.3f);

    s->setMute(true);  // keeps playing, silently
    EXPECT_TRUE(s->mute());
    EXPECT_TRUE(s->isPlaying());
    for (auto& v : world.system<AudioSystem>().snapshot()) EXPECT_EQ(v.gain, 0.0f);
    s->setMute(false);
    s->setVolume(0.2f);  // applies to what already plays
    voices = world.system<AudioSystem>().snapshot();
    EXPECT_FLOAT_EQ(voices[0].gain, 0.2f);
    // The one-shot keeps its scale when the volume changes: 0.2 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(voices[1].gain, 0.1f);
}

TEST_F(AudioTest, VolumeIsClampedToZeroToOne) {
    AudioSource* s = source();
    struct Case {
        float in, out;
    };
    // NaN compares false with everything, so it could slip through a plain comparison against the
    // bounds; it has to end as 0.
    for (Case c : {Case{0.4f, 0.4f}, Case{-1, 0}, Case{3, 1}, Case{std::nanf(""), 0}}) {
        s->setVolume(c.in);
        EXPECT_EQ(s->volume(), c.out);
    }
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    AudioSource* s = source();
    s->play();  // no clip
    EXPECT_FALSE(s->isPlaying());
    testing::internal::CaptureStderr();
    s->playOneShot(nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("playOneShot without a clip"), std::string::npos);
    EXPECT_FALSE(s->isPlaying());

    s->setClip(clipOf(0.5));
    s->setEnabled(false);
    s->play();
    s->playOneShot(clipOf(0.5));
    EXPECT_FALSE(s->isPlaying());
    // Enabled again, so that the inactive object alone accounts for the next refusal.
    s->setEnabled(true);
    s->gameObject().setActive(false);
    s->play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingASourceSilencesIt) {
    AudioSource* a = source("a");
    a->playOneShot(clipOf(1.0));
    a->gameObject().setActive(false);
    EXPECT_FALSE(a->isPlaying());

    AudioSource* b = source("b");
    b->playOneShot(clipOf(1.0));
    auto& audio = world.system<AudioSystem>();
    // Only b's voice is left; a's went when its object was switched off, with no frame run in
    // between.
    EXPECT_EQ(audio.snapshot().size(), 1u);
    engine::destroy(&b->gameObject());
    // The destroyed source is looked for only after a frame has run.
    frames(1);
    EXPECT_TRUE(audio.snapshot().empty());
    EXPECT_EQ(audio.activeSourceCount(), 0u);
}

TEST_F(AudioTest, ANewClipStopsTheOldOneButNotTheOneShots) {
    AudioSource* s = source();
    s->setClip(clipOf(1.0));
    s->play();
    s->setClip(clipOf(1.0));
    // The new clip does not take over the playing; it needs a play() of its own.
    EXPECT_FALSE(s->isPlaying());
    s->play();
    s->playOneShot(clipOf(1.0));
    s->setClip(nullptr);
    EXPECT_TRUE(s->isPlaying());
    // The voice left is the one-shot, which does not depend on the source's clip.
    EXPECT_EQ(world.system<AudioSystem>().snapshot().size(), 1u);
}

TEST_F(AudioTest, AnEndedVoiceStaysWithTheDeviceForItsTailThenGoes) {
    AudioSource* s = source();
    s->playOneShot(clipOf(0.1));
    frames(6);
    EXPECT_FALSE(s->isPlaying());
    auto& audio = world.system<AudioSystem>();
    ASSERT_EQ(audio.snapshot().size(), 1u);
    EXPECT_FALSE(audio.snapshot()[0].loop);
    // The cast may cut off part of a frame, so one more is run to get past the tail.
    frames(static_cast<int>(AudioSystem::kTailSeconds * 60) + 1);
    EXPECT_TRUE(audio.snapshot().empty());
    // With its last voice gone, the system no longer counts the source as active.
    EXPECT_EQ(audio.activeSourceCount(), 0u);
}
