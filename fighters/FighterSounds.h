#pragma once
// The fighters' sounds, through the scene's audio manager; silent when the scene has none.
namespace game {

enum class FighterKind { Ragdoll, Android, Bambo, None };

namespace FighterSounds {
// A body piece was hit (once per hit window).
void hit(FighterKind kind);
// A body piece touched the ground for the first time.
void drop(FighterKind kind);
// The kind's walk loop on or off.
void walk(FighterKind kind, bool on);
}  // namespace FighterSounds

}  // namespace game
