/*
 * Drives the mixer by hand: exchange() gives it the list of voices that should sound, and mix()
 * fills a buffer and moves each of them on. Voices are matched by id from one list to the next.
 * The rates are tiny and the clips are ramps, so each output value tells which clip frame it came
 * from.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::AudioClip;
using engine::Mixer;
using engine::MixVoice;

namespace {
std::shared_ptr<AudioClip> ramp(int frames, int channels = 1, int rate = 100) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s.push_back((i + 1) * 0.01f * (c == 0 ? 1 : -1));
    return AudioClip::create("ramp", std::move(s), channels, rate);
}

MixVoice voice(uint64_t id, std::shared_ptr<AudioClip> clip, float gain = 1, bool loop = false) {
    MixVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.gain = gain;
    v.loop = loop;
    return v;
}

void give(Mixer& m, std::vector<MixVoice> voices) { m.exchange(voices); }

std::vector<float> pull(Mixer& m, int frames) {
    // Filled with 99 so that a sample the mixer fails to write is noticed, even where silence is
    // expected.
    std::vector<float> out(static_cast<size_t>(frames) * m.channels(), 99.0f);
    m.mix(out.data(), frames);
    return out;
}
}  // namespace

TEST(Mixer, MonoVoiceFillsBothChannelsAtItsGainThenFallsSilent) {
    Mixer m(100, 2);
    give(m, {voice(1, ramp(3), 0.5f)});
    auto out = pull(m, 5);
    // Half gain turns 0.01 into 0.005, written once for each side. The clip has three frames, so
    // the last two are zeros.
    std::vector<float> want = {0.005f, 0.005f, 0.01f, 0.01f, 0.015f, 0.015f, 0, 0, 0, 0};
    ASSERT_EQ(out.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-6) << i;
    EXPECT_TRUE(m.voices()[0].done);
}

TEST(Mixer, StereoVoiceKeepsItsSidesAndVoicesAddUp) {
    Mixer m(100, 2);
    give(m, {voice(1, ramp(2, 2)), voice(2, ramp(2))});
    auto out = pull(m, 2);
    EXPECT_NEAR(out[0], 0.01f + 0.01f, 1e-6);   // left: +ramp and mono
    EXPECT_NEAR(out[1], -0.01f + 0.01f, 1e-6);  // right: -ramp and mono
    EXPECT_NEAR(out[2], 0.02f + 0.02f, 1e-6);
}

TEST(Mixer, AVoiceKeepsItsPlaceAcrossExchangesAndAMissingOneStops) {
    Mixer m(100, 1);
    give(m, {voice(1, ramp(10)), voice(2, ramp(10))});
    pull(m, 4);
    // Voice 1 comes with a newly made clip, so only its id can carry its place over.
    give(m, {voice(1, ramp(10)), voice(3, ramp(10))});  // 2 gone, 3 new
    auto out = pull(m, 1);
    EXPECT_NEAR(out[0], 0.05f + 0.01f, 1e-6);  // voice 1 at its fifth frame, voice 3 at its first
    ASSERT_EQ(m.voices().size(), 2u);
    EXPECT_EQ(m.voices()[1].id, 3u);
}

TEST(Mixer, LoopWrapsAndAMutedVoiceStillMovesOn) {
    Mixer m(100, 1);
    // Voice 1 loops at full gain; voice 2 has gain 0 and does not loop.
    give(m, {voice(1, ramp(4), 1, true), voice(2, ramp(4), 0)});
    auto out = pull(m, 6);
    std::vector<float> want = {0.01f, 0.02f, 0.03f, 0.04f, 0.01f, 0.02f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-6) << i;
    EXPECT_FALSE(m.voices()[0].done);
    EXPECT_TRUE(m.voices()[1].done);  // the silent one ran out on time
}

TEST(Mixer, ClipAtAnotherRateIsResampled) {
    Mixer m(200, 1);  // twice the clip's rate: every clip frame lasts two device frames
    give(m, {voice(1, ramp(2))});
    auto out = pull(m, 4);
    // The clip is read at positions 0, 0.5, 1 and 1.5, and values between frames are blended:
    // (0.01 + 0.02) / 2 = 0.015.
    std::vector<float> want = {0.01f, 0.015f, 0.02f, 0.01f};  // the last half-step fades toward 0
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(out[i], want[i], 1e-6) << i;
    EXPECT_TRUE(m.voices()[0].done);
}

TEST(Mixer, LoudSumIsClampedAndNoVoicesGiveSilence) {
    Mixer m(100, 1);
    auto loud = AudioClip::create("loud", {0.9f, -0.9f}, 1, 100);
    // Both voices share one clip, each with its own place in it. The sums of 1.8 and -1.8 are cut
    // to 1 and -1.
    give(m, {voice(1, loud), voice(2, loud)});
    auto out = pull(m, 2);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
    give(m, {});
    for (float v : pull(m, 3)) EXPECT_EQ(v, 0.0f);
}
