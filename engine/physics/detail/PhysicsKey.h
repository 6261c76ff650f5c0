#pragma once
// The key to what the physics classes open to each other (bodies, colliders, joints, the system
// and the contact recorder): those calls take it, and only engine/physics includes this header
// (scripts/check-layers refuses it anywhere else), so game code cannot make one.
namespace engine::detail {

class PhysicsKey {
public:
    constexpr PhysicsKey() = default;
};

inline constexpr PhysicsKey kPhysics{};

}  // namespace engine::detail
