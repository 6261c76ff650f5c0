/*
 * Keeps the current attacker as a chain of open scopes and writes one event line per landed
 * damage. Each opened Scope points innermost at its own attacker and puts the outer one back when
 * it ends.
 */
#include "state/HitReport.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game::hits {

namespace {

bool on = false;
const Attacker kNobody{};
const Attacker* innermost = nullptr;

std::string_view sideWord(std::optional<Side> side) { return side ? sideInfo(*side).word : "-"; }

// Rounds to nearest, so a target left with 0.4 health prints 0.
std::string wholeNumber(float v) { return std::to_string(std::lround(v)); }

std::string distance(const Attacker& a, engine::Vec2 to) {
    const engine::Transform* t = a.at.get();
    if (!t) return "-";
    return engine::events::oneDecimal(engine::Vec2::distance(t->position(), to));
}

}  // namespace

bool enabled() { return on; }
void setEnabled(bool v) { on = v; }

void Scope::open(Attacker a) {
    attacker_ = std::move(a);
    outer_ = innermost;
    // Points into this scope, which is why a Scope cannot be copied.
    innermost = &attacker_;
    open_ = true;
}

Scope::~Scope() {
    // Tests open_, not the switch, so turning the lines off midway still restores the outer
    // attacker.
    if (open_) innermost = outer_;
}

const Attacker& current() { return innermost ? *innermost : kNobody; }

void landed(const Target& target, int damage, float health) {
    if (!on || damage <= 0) return;
    const Attacker& a = current();
    engine::events::emit(engine::str("hit ", sideWord(a.side), " ", a.source, " ", sideInfo(target.side).word, " ",
                                     target.kind, " ", target.piece, " ", damage, " ", wholeNumber(health), " ",
                                     distance(a, target.at)));
}

}  // namespace game::hits
