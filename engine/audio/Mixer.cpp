/*
 * Adds the current voices into an interleaved float buffer, resampling each clip to the device
 * rate by linear interpolation. exchange() replaces the voice list while carrying over the
 * progress of voices that stay, and mix() then advances that progress as it writes. The cursor
 * counts clip frames, not device frames, and a voice marked done is skipped until a later list
 * leaves it out.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

Mixer::Mixer(int deviceRate, int deviceChannels)
    : rate_(std::max(1, deviceRate)), channels_(std::max(1, deviceChannels)) {}

void Mixer::exchange(std::vector<MixVoice>& next) {
    // One forward walk is enough because both lists ascend by id. With old ids 2, 5, 7 and new ids
    // 5, 8, voice 5 keeps its place and 8 starts at 0.
    size_t j = 0;
    for (auto& v : next) {
        while (j < voices_.size() && voices_[j].id < v.id) ++j;
        if (j < voices_.size() && voices_[j].id == v.id) {
            v.cursor = voices_[j].cursor;
            v.done = voices_[j].done;
        }
    }
    voices_.swap(next);
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    // Voices add to what the buffer holds, so it must start as silence.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * channels_);
    for (auto& v : voices_) mixVoice(v, out, frames);
    const size_t n = static_cast<size_t>(frames) * channels_;
    for (size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mixVoice(MixVoice& v, float* out, int frames) {
    if (v.done || !v.clip) return;
    const AudioClip& clip = *v.clip;
    const size_t clipFrames = clip.frames();
    if (clipFrames == 0) {
        v.done = true;
        return;
    }
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device steps by 0.5.
    const double step = static_cast<double>(clip.frequency()) / rate_;
    const double end = static_cast<double>(clipFrames);

    if (v.gain == 0.0f) {
        // Silent voices still move on, so that unmuting resumes at the right place.
        v.cursor += step * frames;
        if (v.cursor >= end) {
            if (v.loop) v.cursor = std::fmod(v.cursor, end);
            else v.done = true;
        }
        return;
    }

    const float* s = clip.samples().data();
    const int cc = clip.channels();
    for (int f = 0; f < frames; ++f) {
        const size_t i = static_cast<size_t>(v.cursor);
        const float frac = static_cast<float>(v.cursor - static_cast<double>(i));
        size_t k = i + 1;
        const bool pastEnd = k >= clipFrames;
        if (pastEnd) k = 0;
        float frame[2];
        for (int c = 0; c < cc; ++c) {
            float a = s[i * cc + c];
            // After the last frame a loop blends into its first one, while a one-shot blends
            // towards silence.
            float b = pastEnd && !v.loop ? 0.0f : s[k * cc + c];
            frame[c] = (a + (b - a) * frac) * v.gain;
        }
        float* o = out + static_cast<size_t>(f) * channels_;
        if (cc == 1) {
            for (int c = 0; c < channels_; ++c) o[c] += frame[0];
        } else if (channels_ == 1) {
            o[0] += 0.5f * (frame[0] + frame[1]);
        } else {
            o[0] += frame[0];
            o[1] += frame[1];
        }
        v.cursor += step;
        if (v.cursor >= end) {
            if (!v.loop) {
                v.done = true;
                return;
            }
            // Keeps the overshoot so the loop does not drift: with 100 frames, a cursor of 100.5
            // becomes 0.5.
            v.cursor = std::fmod(v.cursor, end);
        }
    }
}

}  // namespace engine
