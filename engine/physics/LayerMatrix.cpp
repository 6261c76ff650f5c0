/*
 * Each change is written into both layers' rows, so a pair reads the same in either order.
 */
#include "engine/physics/LayerMatrix.h"

namespace engine {

void LayerMatrix::set(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

}  // namespace engine
