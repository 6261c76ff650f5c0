/*
 * Keeps one table of layer names, indexed by layer number, and searches it in both directions. An
 * empty entry means the layer has no name.
 */
#include "engine/core/Layers.h"

#include "engine/core/Assert.h"

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& names() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::array<std::string, Layers::kCount> n = {"Default"};
    return n;
}
}  // namespace

void Layers::define(int index, std::string name) {
    if (!ENGINE_ASSERT(index >= 0 && index < kCount, "layer index out of range")) return;
    names()[index] = std::move(name);
}

int Layers::nameToLayer(std::string_view name) {
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (!names()[i].empty() && names()[i] == name) return i;
    return -1;
}

const std::string& Layers::layerToName(int index) {
    static const std::string empty;
    if (index < 0 || index >= kCount) return empty;
    return names()[index];
}

unsigned Layers::mask(std::string_view name) {
    int i = nameToLayer(name);
    // Index 5 gives 32; the unsigned 1 keeps index 31 valid.
    return i < 0 ? 0u : (1u << i);
}

void Layers::reset() {
    names() = {};
    names()[0] = "Default";
}

}  // namespace engine
