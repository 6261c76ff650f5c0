#pragma once
// A 3x5 pixel font for labels drawn into textures by code (grey-box templates): capitals, digits
// and a little punctuation; other characters draw as a blank.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace content {

namespace pixelFont {
inline constexpr int kGlyphW = 3, kGlyphH = 5, kAdvance = 4, kLineAdvance = 6;

// Splits at spaces into lines of at most maxChars (a longer word stays whole on its line).
std::vector<std::string> wrap(const std::string& text, size_t maxChars);
// The lines in `ink` on a clear texture, centred, one texel of margin; upper case is drawn for
// lower case.
std::shared_ptr<engine::Texture2D> render(const std::vector<std::string>& lines, engine::Color32 ink);
// Whether the glyph of c has its pixel (x from the left, y from the top) set.
bool pixel(char c, int x, int y);
}  // namespace pixelFont

}  // namespace content
