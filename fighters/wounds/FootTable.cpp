/*
 * Keeps one row of foot cells per fighter kind, in WoundKind order because the kind is the index.
 * The last list names single columns, not a range: {35, 49} clears just those two.
 */
#include "fighters/wounds/FootTable.h"

#include <array>

namespace game::wounds {

const FootSpec& footSpec(WoundKind kind) {
    static const std::array<FootSpec, kWoundKindCount> table = {
        FootSpec{"LowLeg_Ragdoll", WoundKind::Ragdoll, cells(34, 40, 0, 5), cells(31, 40, 0, 5), {}},
        FootSpec{"Leg_Android", WoundKind::Android, cells(35, 49, 0, 3), cells(35, 49, 0, 3), {35, 49}},
        FootSpec{"Leg_Bambo", WoundKind::Bambo, cells(48, 60, 0, 3), cells(48, 60, 0, 3), {48, 60}},
    };
    return table[static_cast<int>(kind)];
}

}  // namespace game::wounds
