#pragma once
// Mixes every playing source. With a window it opens the SDL sound device; headless, or when no
// device opens (one line is logged), it uses the null back end. Playback clocks live in the
// sources, so the game sees the same isPlaying() on both.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;
class World;

class AudioSystem final : public System {
public:
    static constexpr int kSampleRate = 44100;
    // How long a voice that ran out on the game's clock stays with the device, which runs a
    // buffer or a frame behind, so that its end is not cut.
    static constexpr double kTailSeconds = 0.25;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    const char* backendName() const { return backend_->name(); }
    // The voices as they would go to the device now, sorted by id.
    std::vector<MixVoice> snapshot();
    // Sources with a voice still held.
    size_t activeSourceCount() const { return sources_.size(); }

    void render() override;

private:
    friend class AudioSource;
    uint64_t nextVoiceId() { return ++lastVoiceId_; }
    void track(AudioSource& source);
    void untrack(AudioSource& source);

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
