/*
 * Turns a string into a texture in three steps: font() finds or opens the font at the wanted size,
 * SDL_ttf renders a surface, and the surface is copied row by row into a Texture2D. The cache owns
 * the opened fonts and closes them in its destructor, so a pointer from font() must not be used
 * after the cache is gone.
 */
#include "engine/ui/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Beyond this a label is a layout mistake, not a text: keeps a runaway size from allocating huge surfaces.
constexpr int kMaxPixelSize = 512;
}  // namespace

FontCache::FontCache(std::string fontPath) : path_(std::move(fontPath)) {}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if
    // this cache's own TTF_Init succeeded.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize) {
    // Clamping before the lookup lets sizes outside the range share an entry: 600 and 900 both use
    // the font opened at 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // One failure stops further opening for good, which keeps the error from being logged at every
    // text. Sizes opened earlier still work, because the map is searched first.
    if (failed_) return nullptr;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            log::error(str("text disabled: cannot start SDL_ttf: ", TTF_GetError()));
            failed_ = true;
            return nullptr;
        }
        ttfStarted_ = true;
    }
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) {
        log::error(str("text disabled: cannot open font '", path_, "': ", TTF_GetError()));
        failed_ = true;
        return nullptr;
    }
    fonts_[pixelSize] = f;
    return f;
}

std::shared_ptr<Texture2D> FontCache::rasterise(const std::string& text, int pixelSize, int wrapWidth,
                                                TextAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    int wrapAlign = align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                    : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT;
    // Alignment is stored in the font object, which texts of the same size share, so it is set
    // again before each rendering.
    TTF_SetFontWrappedAlign(f, wrapAlign);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered) {
        log::error(str("cannot rasterise a text: ", TTF_GetError()));
        return nullptr;
    }
    // RGBA32 means bytes in the order R, G, B, A on any byte order, which the copy loop relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so the failure path does not leak it.
    SDL_FreeSurface(rendered);
    if (!rgba) {
        log::error(str("cannot convert a text surface: ", SDL_GetError()));
        return nullptr;
    }
    int w = rgba->w, h = rgba->h;
    std::vector<Color32> texels(static_cast<size_t>(w) * h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < h; ++row) {
        // Surfaces run top to bottom, textures bottom to top.
        const auto* src = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        // With h = 3, source row 0 goes to texture row 2. The source advances by pitch, which may
        // include padding, while the texel rows are packed at w each.
        Color32* dst = texels.data() + static_cast<size_t>(h - 1 - row) * w;
        for (int x = 0; x < w; ++x) dst[x] = Color32(src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    auto tex = Texture2D::create(w, h);
    tex->setPixels(texels);
    tex->apply();
    return tex;
}

}  // namespace engine
