#pragma once
// Rectangles: whole texels (texture areas) and real pixels (screen areas).
namespace engine {

// x, y: lower-left corner; w, h: extent. Texture rectangles count y from the bottom row.
struct RectInt {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

}  // namespace engine
