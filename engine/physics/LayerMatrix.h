#pragma once
// Which of the 32 layers collide with which; symmetric, all pairs collide at first.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayers = 32;
    LayerMatrix() { rows_.fill(~0u); }
    // Out-of-range layers are ignored (and never collide).
    void set(int a, int b, bool collide);
    bool collides(int a, int b) const {
        if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
        return (rows_[a] >> b) & 1u;
    }
    // Layers that layer `a` collides with, as a mask.
    uint32_t row(int a) const { return (a < 0 || a >= kLayers) ? 0u : rows_[a]; }

private:
    std::array<uint32_t, kLayers> rows_{};
};

}  // namespace engine
