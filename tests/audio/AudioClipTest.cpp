#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

using engine::AudioClip;

TEST(AudioClip, LengthCountsFramesNotSamples) {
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
    EXPECT_EQ(AudioClip::create("c", {0}, 1, 0), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("audio clip 'a'"), std::string::npos);
    EXPECT_NE(err.find("audio clip 'c'"), std::string::npos);
}
