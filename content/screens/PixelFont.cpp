/*
 * Turns text into a small texture in three stages: wrap() splits it into lines, render() sizes a
 * texture to the widest line, and pixel() answers for each cell whether ink belongs there. The
 * glyph table is the one source of shapes, and a character it lacks still takes up its cell.
 */
#include "content/screens/PixelFont.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

namespace content::pixelFont {

namespace {

// Rows top to bottom, three bits each (4 = left column).
struct Glyph {
    char c;
    std::array<unsigned char, kGlyphH> rows;
};

// In 'A' the first row is 2, binary 010, a single middle dot; the second is 5, binary 101, the two
// outer columns.
constexpr Glyph kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {'_', {0, 0, 0, 0, 7}}, {'\'', {2, 2, 0, 0, 0}},
};

const Glyph* find(char c) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == u) return &g;
    return nullptr;
}

}  // namespace

bool pixel(char c, int x, int y) {
    const Glyph* g = find(c);
    if (!g || x < 0 || x >= kGlyphW || y < 0 || y >= kGlyphH) return false;
    // Column 0 is the highest of the three bits, so x = 0 shifts by 2 and x = 2 by 0.
    return (g->rows[y] >> (kGlyphW - 1 - x)) & 1;
}

std::vector<std::string> wrap(const std::string& text, size_t maxChars) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string word, line;
    while (in >> word) {
        // The extra 1 is the joining space. With maxChars 10, "Iron" and "Sword" make 4 + 1 + 5 =
        // 10 and stay together; one more letter starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::shared_ptr<engine::Texture2D> render(const std::vector<std::string>& lines, engine::Color32 ink) {
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    // The last character needs no gap after it, hence the - 1: ten characters give 2 + 39 = 41
    // texels. An empty list still yields a 3 by 3 texture.
    int w = 2 + std::max<int>(1, static_cast<int>(widest) * kAdvance - 1);
    int h = 2 + std::max<int>(1, static_cast<int>(lines.size()) * kLineAdvance - 1);
    auto tex = engine::Texture2D::create(w, h);
    for (size_t li = 0; li < lines.size(); ++li) {
        const std::string& l = lines[li];
        int lineW = static_cast<int>(l.size()) * kAdvance - 1;
        int x0 = 1 + (w - 2 - lineW) / 2;
        // For a single line h is 7 and top is 5, so its five rows fill 5 down to 1 and leave rows
        // 0 and 6 as margin.
        int top = h - 2 - static_cast<int>(li) * kLineAdvance;  // texture rows count from the bottom
        for (size_t ci = 0; ci < l.size(); ++ci)
            for (int gy = 0; gy < kGlyphH; ++gy)
                for (int gx = 0; gx < kGlyphW; ++gx)
                    if (pixel(l[ci], gx, gy)) tex->setPixel(x0 + static_cast<int>(ci) * kAdvance + gx, top - gy, ink);
    }
    tex->apply();
    return tex;
}

}  // namespace content::pixelFont
