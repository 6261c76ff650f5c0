#pragma once
// Draws into memory through SDL's own renderer, so a picture is what the window shows: SDL's
// `offscreen` video driver gives the window's OpenGL renderer without a display (EGL on Mesa).
// When no EGL device opens, SDL's software renderer draws into a surface instead (logged once).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class SdlRenderer;

class OffscreenRenderer : public RenderBackend {
public:
    // countUploads: false for one-off targets (a screenshot of the null back end) that must not
    // count as the frame's upload. `title` names the hidden window a GPU target is drawn through.
    OffscreenRenderer(int width, int height, bool countUploads = true, const std::string& title = {});
    ~OffscreenRenderer() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void begin(Color clear) override;
    void drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) override;
    void drawShadedQuad(const Vec2 pos[4], const Vec2 uv[4], Color bottom, Color top) override;
    void prepare(Texture2D* texture) override;
    void clip(const RectInt* area) override;
    void end() override;
    bool readPixels(std::vector<Color32>& out) override;

    // The last frame drawn, rows top to bottom, each left to right (read back once per frame).
    const std::vector<Color32>& frame();
    Color32 at(int x, int yFromTop);
    // Keeps the GL libraries SDL has loaded (EGL or GLX, Mesa's driver, LLVM) for the process.
    static void keepGlLibrariesLoaded();
    // Which SDL renderer draws ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

private:
    bool openOffscreenWindow(const std::string& title, std::string& why);

    int width_, height_;
    bool ownsVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string rendererName_;
    std::vector<Color32> frame_;
    bool frameRead_ = false;
};

}  // namespace engine
