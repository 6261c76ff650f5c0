/*
 * Gives each audio test a world of its own, sources to play on, and ways to step frames and count
 * how long a source plays.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// A headless world (null back end) at 60 frames a second, with clips of exact lengths.
class AudioTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A low rate keeps the buffers small and the lengths round: 0.25 s is 250 samples.
    static constexpr int kRate = 1000;
    engine::World world;

    static std::shared_ptr<engine::AudioClip> clipOf(double seconds, float value = 0.5f, int rate = kRate) {
        // One channel of a constant value; the cast drops any fraction of a sample.
        return engine::AudioClip::create("test", std::vector<float>(static_cast<size_t>(seconds * rate), value), 1,
                                         rate);
    }
    engine::AudioSource* source(const char* name = "speaker") {
        return engine::GameObject::create(name)->addComponent<engine::AudioSource>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    // Frames run until the source falls silent (capped).
    int framesUntilSilent(engine::AudioSource* s, int cap = 600) {
        int n = 0;
        // A looping source never falls silent by itself, so without the cap this would not end.
        // Reaching it returns `cap`.
        while (s->isPlaying() && n < cap) {
            world.runFrame(kFrame);
            ++n;
        }
        return n;
    }
};
