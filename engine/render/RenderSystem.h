#pragma once
// Draws the frame: the world pass (sprites and particles through the main camera), then the screen
// pass (flat and textured rectangles in screen pixels, for the UI), into one of three back ends.
//
// Screen pixels everywhere in the engine (camera conversions, the screen pass, Input positions):
// origin at the lower-left corner of the view, x to the right, y up; the view is
// viewWidth() x viewHeight() pixels.
//
// Back ends:
//   null       the default: draws nothing, uploads nothing (headless runs and most tests).
//   offscreen  SDL's renderer with no display (SDL's offscreen video driver, OpenGL through EGL;
//              SDL's software renderer when no EGL device opens): tests, --screenshot, scripts.
//   window     an SDL window with an SDL renderer (hardware when there is one, software otherwise).
// Every picture comes from SDL's renderer, so it is what the window shows.
//
// Runner-facing calls:
//   auto& r = world.system<RenderSystem>();
//   r.openWindow("Ragfield", w, h)  -> false (and logs) when no window can be made. Initialises SDL's
//                                     video itself; the window is resizable. Each frame's render()
//                                     presents it; the view follows the window's size on its own
//                                     (nothing to call on a resize).
//   r.window()                      -> the SDL_Window (for event window ids), or null.
//   r.useOffscreen(w, h)            -> frames are drawn into memory.
//   r.setDrawOnDemand(true)         -> offscreen frames are drawn only when a screenshot wants them
//                                     (scripted runs need few pictures).
//   r.useNull()                     -> back to drawing nothing (also closes a window).
//   r.saveScreenshot(path)          -> PNG of the current frame, in any back end: offscreen saves the
//                                     last drawn frame (drawing one first if none was drawn yet);
//                                     a window draws the frame again in its own renderer and reads it
//                                     back; null draws the scene once offscreen at the view size.
//   r.saveScreenshotAtFrameEnd(path, done) -> the same at the end of this frame's render(), so the
//                                     picture shows what this frame's updates did; done(saved) then.
//   r.closeWindow()                 -> destroys the window (also done by the destructor).
//
// UI-facing calls (screen pass): drawScreenRect / drawScreenQuad / drawScreenSprite queue one
// rectangle each; the queue is drawn in submission order on top of the world at the next render()
// and then kept as "the last frame's" for screenshots. Submit during update/lateUpdate or from a
// system's render() whose order() is below RenderSystem's (kOrder). Textures are held by the queue
// until drawn, so a temporary texture may be passed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

struct SDL_Window;

namespace engine {

class World;
class Camera;
class SpriteRenderer;
class ParticleEmitter;
class RenderBackend;
class OffscreenRenderer;

// Partial fill of a screen quad (a health bar): the destination and the source shrink together.
struct ScreenFill {
    enum class Method { None, Horizontal, Vertical };
    Method method = Method::None;
    float amount = 1;      // clamped to 0..1
    bool fromEnd = false;  // Horizontal: keep the right part; Vertical: keep the top part
};

class RenderSystem : public System, public ScreenMapping {
public:
    static constexpr int kOrder = 1000;
    enum class Backend { Null, Offscreen, Window };

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    // --- back ends (runner) ---
    bool openWindow(const std::string& title, int width, int height);
    void closeWindow();
    SDL_Window* window() const { return window_; }
    void useOffscreen(int width, int height);
    void setDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
    void useNull();
    Backend backend() const { return kind_; }
    // The SDL renderer that draws ("opengl", "software", ...); empty in the null back end.
    std::string rendererName() const;

    // View size in pixels: the window's drawable size, the offscreen size, or the configured window
    // size in the null back end.
    int viewWidth() const;
    int viewHeight() const;

    // --- frames ---
    // Draws the current scene and the queued screen pass now (the world calls it at the end of a frame).
    void render() override;
    int order() const override { return kOrder; }
    // Through the main camera, when there is one.
    bool screenToWorld(Vec2 px, Vec2& world) const override;
    bool worldToScreen(Vec2 world, Vec2& px) const override;
    long framesDrawn() const { return framesDrawn_; }

    // PNG of the current frame (see above); false (and logs) when it cannot be written.
    bool saveScreenshot(const std::string& path);
    // PNG of this frame as drawn at its end (after the updates and the UI's submissions), in any back
    // end; done(saved) is called then. For scripts, whose lines run during the updates.
    void saveScreenshotAtFrameEnd(std::string path, std::function<void(bool)> done);
    size_t pendingScreenshots() const { return pendingShots_.size(); }
    // PNG of the last offscreen frame; false without one.
    bool savePng(const std::string& path) const;
    // A pixel of the last offscreen frame in screen pixels (lower-left origin); clear outside it.
    Color32 pixel(int x, int y) const;

    // --- screen pass (UI) ---
    void drawScreenRect(const Rect& dest, Color color);
    // source: texels of the texture (y from the bottom); w or h of 0 or less = the whole texture.
    void drawScreenQuad(std::shared_ptr<Texture2D> texture, RectInt source, const Rect& dest,
                        Color tint = Color::white(), ScreenFill fill = {});
    void drawScreenSprite(const Sprite& sprite, const Rect& dest, Color tint = Color::white(), ScreenFill fill = {});
    size_t queuedScreenCommands() const { return screenQueue_.size(); }
    // Whether this frame's render() draws, so a screen pass submitted now is seen.
    bool wantsScreenPass() const;
    // A submitter (the UI) called when a frame is drawn on demand outside render(), so the picture
    // has the screen pass as it stands; forgotten when its owner goes.
    void addScreenPassSource(std::weak_ptr<void> owner, std::function<void()> submit);

    // --- used by the render components ---
    void addRenderer(SpriteRenderer* r);
    void addEmitter(ParticleEmitter* e);
    void addCamera(Camera* c);
    Camera* mainCamera() const;

    struct ScreenCommand {
        std::shared_ptr<Texture2D> texture;  // null: flat colour
        RectInt source;
        Rect dest;
        Color color;
        ScreenFill fill;
    };

private:
    // finish: end() the frame (a window presents it); a screenshot of the window reads it unpresented.
    void drawFrame(RenderBackend& target, const std::vector<ScreenCommand>& screen, bool finish = true);
    void drawWorld(RenderBackend& target);
    // The target's rows that no opaque full-width flat screen panel covers (x, y its top-left).
    static RectInt worldShown(const RenderBackend& target, const std::vector<ScreenCommand>& screen);
    void drawScreen(RenderBackend& target, const std::vector<ScreenCommand>& screen);
    void prune();
    static bool writeFrame(const std::string& path, int width, int height, const std::vector<Color32>& rows);

    World& world_;
    Backend kind_ = Backend::Null;
    std::unique_ptr<RenderBackend> backend_;
    OffscreenRenderer* offscreen_ = nullptr;  // backend_ when offscreen
    SDL_Window* window_ = nullptr;
    bool ownsVideo_ = false;
    long framesDrawn_ = 0;
    bool drawOnDemand_ = false;
    long renders_ = 0;   // render() calls so far
    long drawnAt_ = -1;  // the render() whose frame the offscreen image holds

    std::vector<Ref<SpriteRenderer>> renderers_;
    std::vector<Ref<ParticleEmitter>> emitters_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<ScreenCommand> screenQueue_;
    std::vector<ScreenCommand> lastScreen_;
    struct PendingShot {
        std::string path;
        std::function<void(bool)> done;
    };
    std::vector<PendingShot> pendingShots_;
    struct ScreenPassSource {
        std::weak_ptr<void> owner;
        std::function<void()> submit;
    };
    std::vector<ScreenPassSource> screenSources_;
    std::vector<ScreenCommand> currentScreen();
};

}  // namespace engine
