/*
 * Checks how a clip derives its length from samples, channels and rate, which malformed input
 * create() refuses, and when a deferred clip runs its maker. A deferred clip is given its frame
 * count up front, so its length can be asked for before a single sample exists.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

using engine::AudioClip;

TEST(AudioClip, LengthCountsFramesNotSamples) {
    // 22050 samples in one channel and 44100 in two are both 22050 frames, which is half a second
    // at 44100.
    auto mono = AudioClip::create("m", std::vector<float>(22050), 1, 44100);
    auto stereo = AudioClip::create("s", std::vector<float>(44100), 2, 44100);
    ASSERT_TRUE(mono && stereo);
    EXPECT_DOUBLE_EQ(mono->length(), 0.5);
    EXPECT_DOUBLE_EQ(stereo->length(), 0.5);
    EXPECT_EQ(stereo->frames(), 22050u);
}

TEST(AudioClip, MalformedClipsAreRefused) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AudioClip::create("a", {0, 0, 0}, 2, 44100), nullptr);  // half a frame
    EXPECT_EQ(AudioClip::create("b", {0}, 3, 44100), nullptr);
    // A rate of zero would leave the length a division by zero.
    EXPECT_EQ(AudioClip::create("c", {0}, 1, 0), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("audio clip 'a'"), std::string::npos);
    EXPECT_NE(err.find("audio clip 'c'"), std::string::npos);
}

TEST(AudioClip, ADeferredClipKnowsItsLengthAndMakesItsSamplesOnceWhenRead) {
    int made = 0;
    // The count is in frames: 4410 of them in two channels need 8820 samples from the maker.
    auto clip = AudioClip::deferred("d", 4410, 2, 44100, [&made] {
        ++made;
        return std::vector<float>(8820, 0.5f);
    });
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->length(), 0.1);
    EXPECT_FALSE(clip->made());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->samples().size(), 8820u);
    EXPECT_EQ(clip->samples()[100], 0.5f);
    EXPECT_TRUE(clip->made());
    // samples() was read twice by now, yet the maker ran once.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(AudioClip::create("c", {0, 0}, 1, 44100)->made());
}

// A maker that gives another count than the length it was given: the length stands, so that
// playback clocks that ran on it stay right.
TEST(AudioClip, ADeferredClipKeepsItsLengthWhateverItsMakerGives) {
    struct Case {
        size_t given;
        float last;  // the clip's last sample
    };
    // With 50 samples the rest is filled with zeros, so the last is 0. With 150 the surplus is cut
    // and the last is still 1.
    for (Case c : {Case{50, 0.0f}, Case{100, 1.0f}, Case{150, 1.0f}}) {
        SCOPED_TRACE(c.given);
        auto clip = AudioClip::deferred("m", 100, 1, 44100, [&] { return std::vector<float>(c.given, 1.0f); });
        testing::internal::CaptureStderr();
        const auto& s = clip->samples();
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(s.size(), 100u);
        EXPECT_EQ(s.back(), c.last);
        // Only a wrong count is logged; an exact one stays quiet.
        EXPECT_EQ(err.empty(), c.given == 100) << err;
    }
}
