#pragma once
// The UI's font (DejaVu Sans) opened once per pixel size, and text rasterised into textures.
// A missing font file is reported once; texts then draw nothing.
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

class FontCache {
public:
    explicit FontCache(std::string fontPath = RAGFIELD_FONT);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font cannot be opened.
    TTF_Font* font(int pixelSize);

    // White text on a clear background, lines wrapped at wrapWidth pixels (0: only at line
    // breaks) and aligned within the widest line. Null for an empty text or without a font.
    std::shared_ptr<Texture2D> rasterise(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);

private:
    std::string path_;
    bool ttfStarted_ = false;
    bool failed_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
