#pragma once
// Creation order of everything the world pass draws (sprites and particle emitters alike), so that
// equal sorting orders stack by creation across both kinds.
#include <atomic>
#include <cstdint>

namespace engine {

inline uint64_t nextDrawSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace engine
