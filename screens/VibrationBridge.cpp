/*
 * Brings each request into the range 0 to INT_MAX before the engine gets it.
 */
#include "screens/VibrationBridge.h"

#include <algorithm>
#include <climits>

#include "engine/platform/Vibration.h"

namespace game {

namespace {
int clampMs(int64_t ms) { return static_cast<int>(std::clamp<int64_t>(ms, 0, INT_MAX)); }
}  // namespace

void VibrationBridge::Vibrate(int64_t milliseconds) { engine::Vibration::vibrate(clampMs(milliseconds)); }

void VibrationBridge::Vibrate() { Vibrate(kDefaultMs); }

void VibrationBridge::Vibrate(const std::vector<int64_t>& pattern, int /*repeat*/) {
    int64_t on = 0;
    // Odd entries are the on-times: {0, 100, 50, 200} gives 300. Capping at each step keeps the
    // sum within int range.
    for (size_t i = 1; i < pattern.size(); i += 2) on = std::min<int64_t>(on + clampMs(pattern[i]), INT_MAX);
    if (on > 0) Vibrate(on);
}

}  // namespace game
