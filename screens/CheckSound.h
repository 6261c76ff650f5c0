#pragma once
// Mutes one audio source at its first frame when the saved sound setting is off (and unmutes it
// when it is on). Later changes of the setting do not reach it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CheckSound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;

    void start() override;
};

}  // namespace game
