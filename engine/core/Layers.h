#pragma once
// The 32 named layers, and tags, by name.
#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Gives layer index a name (index 0 is "Default").
    static void define(int index, std::string name);
    // -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    static const std::string& layerToName(int index);
    static unsigned mask(std::string_view name);  // bit of the named layer, 0 if unknown
    static void reset();
};

}  // namespace engine
