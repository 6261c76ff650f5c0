#pragma once
// Names the pets go by: their calls by name and the animations of their skeletons. The dragon's
// fire events are template data (PetManager::eventNameDragon, eventNameDragon2).
namespace game::pet_names {

// Repeated calls.
inline constexpr const char* kFindEnemyGame = "FindEnemyGame";
inline constexpr const char* kActionHorse = "Action_Horse";

// Animations.
inline constexpr const char* kDragonLoop = "breathe";  // loops from the first frame; fire comes and goes
inline constexpr const char* kHorseFirst = "idle";
inline constexpr const char* kHorseMove = "gallop";       // the cast found the enemy in range
inline constexpr const char* kHorseOutOfRange = "stamp";  // the cast hit something too near or too far
inline constexpr const char* kHorseNothingHit = "look";   // the cast hit nothing
inline constexpr const char* kDeath = "death";

// The dragon's fire events as the templates name them.
inline constexpr const char* kFireStart = "fire_start";
inline constexpr const char* kFireEnd = "fire_end";
// The gallop's event that plays the move sound.
inline constexpr const char* kAudioPanMove = "AudioPanMove";

}  // namespace game::pet_names
