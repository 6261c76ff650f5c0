#pragma once
// Draws through an SDL renderer: a window's (presented at the end of each frame) or an offscreen one.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public RenderBackend {
public:
    // Takes ownership. present: end() shows the frame (a window); offscreen frames stay to be read.
    // countUploads: false for one-off targets whose uploads are not the frame's.
    explicit SdlRenderer(SDL_Renderer* renderer, bool present = true, bool countUploads = true);
    ~SdlRenderer() override;

    int width() const override;
    int height() const override;
    void begin(Color clear) override;
    void drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) override;
    void drawShadedQuad(const Vec2 pos[4], const Vec2 uv[4], Color bottom, Color top) override;
    void prepare(Texture2D* texture) override;
    void end() override;
    bool readPixels(std::vector<Color32>& out) override;
    void clip(const RectInt* area) override;

    SDL_Renderer* renderer() const { return renderer_; }
    // Pages of the shared texture the small textures are packed into (0 when packing is off).
    int atlasPages() const { return static_cast<int>(pages_.size()); }
    // Offscreen OpenGL: frames are drawn into a texture with alpha of the output's size, which
    // reads back as it is stored (a frame without alpha is converted pixel by pixel). False when
    // the renderer has no such targets; it then draws into its frame as before.
    bool drawIntoTexture();

private:
    struct Uploaded {
        std::weak_ptr<const Texture2D> owner;
        uint64_t version = 0;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;  // its own texture, or the page that holds it
        AtlasPacker::Place place;        // page -1: not packed
        bool opaque = false;             // every texel's alpha is 255
    };
    // Both kinds of quad: `shade`, when given, holds the bottom and top colours of a shaded one.
    void draw(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint, const Color* shade);
    Uploaded* upload(Texture2D& t);
    bool pack(Texture2D& t, Uploaded& u);
    void forget(Uploaded& u);
    void opaque(std::vector<Color32>& frame) const;

    using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);
    using PixelStoreFn = void (*)(unsigned, int);
    ReadPixelsFn glReadPixels_ = nullptr;  // set for SDL's OpenGL renderer
    PixelStoreFn glPixelStorei_ = nullptr;
    std::vector<Color32> bottomUp_;
    int packInvert_ = -1;            // GL_MESA_pack_invert: -1 not asked yet
    SDL_Texture* target_ = nullptr;  // see drawIntoTexture
    SDL_Renderer* renderer_;
    bool present_;
    bool countUploads_;
    std::unordered_map<uint64_t, Uploaded> textures_;
    // On an OpenGL renderer each change of texture costs as much as drawing a large quad, and
    // SDL joins consecutive draws of one texture into one call: small textures share pages.
    std::unique_ptr<AtlasPacker> atlas_;
    std::vector<SDL_Texture*> pages_;
    std::vector<Color32> padded_;
    int lastPage_ = -1;  // page of the last packed quad drawn this frame
};

}  // namespace engine
