#pragma once
// A scene for trying one ragdoll from the keyboard: the ground of map 1, a camera that pans and
// zooms, one test ragdoll (the Left Ragdoll's pictures, pieces at scale 1, no fighter controller)
// with its keyboard controller, a rifle and an axe lying beside it as plain props (they never
// vanish or hurt), a help label and the two axe buttons. No button of the game leads here; the
// command line's --scene does.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kKeyboardTestScene = "KeyboardTest";
// Object names a script or test looks for.
inline constexpr const char* kTestRagdoll = "TestRagdoll";
inline constexpr const char* kTestRifle = "ak_47";
inline constexpr const char* kTestAxe = "riu";

void registerKeyboardTestScene(engine::World& world);

}  // namespace content
