#pragma once
// Draws through an SDL renderer: a window's (presented at the end of each frame) or an offscreen one.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
    void end() override;
    bool readPixels(std::vector<Color32>& out) override;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    struct Uploaded {
        std::weak_ptr<const Texture2D> owner;
        uint64_t version = 0;
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* upload(Texture2D& t);

    using ReadPixelsFn = void (*)(int, int, int, int, unsigned, unsigned, void*);
    using PixelStoreFn = void (*)(unsigned, int);
    ReadPixelsFn glReadPixels_ = nullptr;  // set for SDL's OpenGL renderer
    PixelStoreFn glPixelStorei_ = nullptr;
    std::vector<Color32> bottomUp_;
    SDL_Renderer* renderer_;
    bool present_;
    bool countUploads_;
    std::unordered_map<uint64_t, Uploaded> textures_;
};

}  // namespace engine
