#pragma once
// The one seedable random source of the game.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint64_t s);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Real in [min, max], both ends included.
    static float range(float min, float max);
    // Real in [0, 1].
    static float value();
};

}  // namespace engine
