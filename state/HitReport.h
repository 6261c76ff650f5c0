#pragma once
// The `hit` event lines (`--hits`): one line for every damage that lands on a living target,
//     hit SIDE SOURCE TARGET_SIDE TARGET_KIND PIECE DAMAGE HEALTH DIST
// so a battle can be checked from outside. A damage point names who deals the damage for the
// length of its call (`Scope`); the target that takes it reports itself (`landed`). Switched off,
// a scope reads one flag and builds nothing.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "state/Side.h"

namespace engine {
class Transform;
}

namespace game::hits {

bool enabled();
void setEnabled(bool on);

// Who deals a damage.
struct Attacker {
    std::optional<Side> side;           // none for a trap or a mine: "-"
    std::string_view source = "-";      // "isPistol", "hand", "isBallista", "isTrap", "isDragon"
    engine::Ref<engine::Transform> at;  // where the attacker stands; gone: no distance ("-")
};

// The attacker of the damage calls made while it lives (the innermost one counts). `make` runs
// only with the lines switched on.
class Scope {
public:
    template <class Make>
    explicit Scope(Make&& make) {
        if (enabled()) open(make());
    }
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    void open(Attacker a);
    Attacker attacker_;
    const Attacker* outer_ = nullptr;
    bool open_ = false;
};

// The attacker now (a default one outside every scope).
const Attacker& current();

// What took the damage.
struct Target {
    Side side = Side::Left;
    std::string_view kind;         // "isRagdoll_Xam", "isCanon", "isDragon"
    std::string_view piece = "-";  // the body piece's name; "-" for a machine or a pet
    engine::Vec2 at;               // where the damage lands
};

// One line, when switched on and `damage` is above 0; `health` is what the target holds after.
void landed(const Target& target, int damage, float health);

}  // namespace game::hits
