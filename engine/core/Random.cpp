#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& engineRng() {
    static std::mt19937_64 rng(12345);
    return rng;
}
}  // namespace

void Random::seed(uint64_t s) { engineRng().seed(s); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Unbiased: the distribution object is cheap to construct.
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(engineRng());
}

float Random::value() {
    // 24 random bits mapped onto [0, 1] with both ends reachable.
    uint64_t bits = engineRng()() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace engine
