/*
 * Opens an SDL renderer for pictures nobody sees and forwards the drawing calls to it. The
 * constructor first tries a hidden window on the offscreen video driver and falls back to a
 * software renderer on a surface. If neither opens, renderer_ stays null, the drawing calls do
 * nothing and frame() gives default pixels. begin() marks the cached picture as stale, and the
 * next frame() reads it back.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

namespace {
constexpr const char* kDriver = "offscreen";

// SDL takes its video driver from a hint (or SDL_VIDEODRIVER) when video starts; the offscreen
// driver is asked for by name here, and the caller's choice is put back afterwards.
bool startOffscreenVideo(std::string& why) {
    // The video driver belongs to the whole process, so video that already runs cannot be
    // switched: it is shared when it is the offscreen one and refused otherwise.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        if (!current || std::strcmp(current, kDriver) != 0) {
            why = std::string("video already runs on the ") + (current ? current : "unknown") + " driver";
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {  // one more reference, released by the destructor
            why = SDL_GetError();
            return false;
        }
        return true;
    }
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied, because setting the hint below may free the string that `before` points to.
    std::string saved = before ? before : "";
    // Override priority is needed since a weaker hint yields to SDL_VIDEODRIVER in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kDriver, SDL_HINT_OVERRIDE);
    int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (status != 0) why = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, before ? saved.c_str() : nullptr, SDL_HINT_OVERRIDE);
    return status == 0;
}
}  // namespace

// The GL libraries SDL loaded (EGL, Mesa's driver, LLVM) stay loaded for the process: opening
// them again for every offscreen target costs tens of milliseconds, and a leak report at exit
// can only name what is still mapped.
void OffscreenRenderer::keepGlLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            // The main program is listed with an empty name; returning 0 goes on to the next
            // library.
            if (!name || !*name) return 0;
            for (const char* part : {"EGL", "GL", "/dri/", "LLVM", "glapi", "gbm", "drm"})
                if (std::strstr(name, part)) {
                    // NOLOAD gives a handle only for a library that is already mapped, and
                    // NODELETE pins it. The dlclose then drops just the reference taken here.
                    if (void* h = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(h);
                    break;
                }
            return 0;
        },
        nullptr);
}
OffscreenRenderer::OffscreenRenderer(int width, int height, bool countUploads, const std::string& title)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    std::string why;
    if (openOffscreenWindow(title, why)) {
        SDL_Renderer* r = SDL_GetRenderer(window_);
        renderer_ = std::make_unique<SdlRenderer>(r, false, countUploads);
        renderer_->drawIntoTexture();
    } else {
        // Static, so a run that creates many offscreen targets reports the fallback once.
        static bool told = false;
        if (!told) log::error("no EGL device (" + why + "): pictures are drawn by SDL's software renderer");
        told = true;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!r) {
            log::error(std::string("cannot draw offscreen: ") + SDL_GetError());
            // Leaves renderer_ null, which is why each forwarding method tests it first.
            return;
        }
        renderer_ = std::make_unique<SdlRenderer>(r, false, countUploads);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_->renderer(), &info) == 0) rendererName_ = info.name;
    log::debug("offscreen pictures by SDL's " + rendererName_ + " renderer");
}

// On success window_ holds a window whose accelerated renderer the constructor fetches with
// SDL_GetRenderer. On failure everything opened here is undone, including the video reference, so
// the software path starts from a clean state.
bool OffscreenRenderer::openOffscreenWindow(const std::string& title, std::string& why) {
    if (!startOffscreenVideo(why)) return false;
    ownsVideo_ = true;
    window_ = SDL_CreateWindow(title.c_str(), 0, 0, width_, height_, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) {
        keepGlLibrariesLoaded();
        return true;
    }
    // Taken before the clean-up, whose SDL calls could replace the message.
    why = window_ ? SDL_GetError() : std::string(SDL_GetError());
    if (r) SDL_DestroyRenderer(r);
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
    return false;
}

// Release runs in reverse order of creation: the renderer draws into the window or surface, and
// the window needs the video subsystem. ownsVideo_ is false on the software path, which took no
// video reference.
OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenRenderer::begin(Color clear) {
    frameRead_ = false;
    if (renderer_) renderer_->begin(clear);
}

void OffscreenRenderer::drawQuad(Texture2D* texture, const Vec2 pos[4], const Vec2 uv[4], Color tint) {
    if (renderer_) renderer_->drawQuad(texture, pos, uv, tint);
}

void OffscreenRenderer::drawShadedQuad(const Vec2 pos[4], const Vec2 uv[4], Color bottom, Color top) {
    if (renderer_) renderer_->drawShadedQuad(pos, uv, bottom, top);
}

void OffscreenRenderer::prepare(Texture2D* texture) {
    if (renderer_) renderer_->prepare(texture);
}

void OffscreenRenderer::clip(const RectInt* area) {
    if (renderer_) renderer_->clip(area);
}

void OffscreenRenderer::end() {
    if (renderer_) renderer_->end();
}

// A read that gives a different number of pixels counts as failed, because at() indexes the frame
// by width_ and height_.
bool OffscreenRenderer::readPixels(std::vector<Color32>& out) {
    if (!renderer_ || !renderer_->readPixels(out)) return false;
    return static_cast<int>(out.size()) == width_ * height_;
}

const std::vector<Color32>& OffscreenRenderer::frame() {
    if (!frameRead_) {
        // A failed read is also kept until the next begin(), as a picture of the full size filled
        // with default pixels.
        if (!readPixels(frame_)) frame_.assign(static_cast<size_t>(width_) * height_, Color32{});
        frameRead_ = true;
    }
    return frame_;
}

Color32 OffscreenRenderer::at(int x, int y) {
    // Coordinates outside the picture give the default colour. Inside, with a width of 10, x = 3
    // and y = 2 read element 23.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return frame()[static_cast<size_t>(y) * width_ + x];
}

}  // namespace engine
