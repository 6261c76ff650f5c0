#pragma once
// The battle scene's audio object: the effect pool, one impact, hit and walk source per fighter
// kind, and every clip the game asks for, synthesised by code.
namespace engine {
class GameObject;
}

namespace content {

inline constexpr int kFxPoolSize = 4;

// Makes the scene's "AudioManager" object.
engine::GameObject* buildAudioManager();

}  // namespace content
