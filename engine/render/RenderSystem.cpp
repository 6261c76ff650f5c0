/*
 * Draws the world through the main camera, then the queued screen commands over it, into a window,
 * an offscreen picture or nothing at all. Components register themselves and are held by handles
 * that can become empty, so the lists are pruned before drawing. Screen commands gather in
 * screenQueue_ until render() draws them and moves them to lastScreen_, from which screenshots can
 * repeat the frame. When drawing on demand, offscreen frames are skipped until a picture is asked
 * for, and the registered sources then submit their commands afresh.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {}

RenderSystem::~RenderSystem() { closeWindow(); }

// ---------------------------------------------------------------- back ends

bool RenderSystem::openWindow(const std::string& title, int width, int height) {
    // Drops the back end in use and clears offscreen_, so that nothing still points at an
    // offscreen target once the window replaces it.
    useNull();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                                     std::max(1, height), SDL_WINDOW_RESIZABLE);
    if (!w) {
        log::error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The second try asks for neither acceleration nor vertical sync, so a machine without a
    // usable GPU driver can still open the window.
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log::error(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Has to follow the creation of the renderer, since it can only pin libraries that are loaded
    // by now.
    OffscreenRenderer::keepGlLibrariesLoaded();
    window_ = w;
    ownsVideo_ = true;
    backend_ = std::make_unique<SdlRenderer>(r);
    kind_ = Backend::Window;
    return true;
}

// Takes down the back end before the window it draws in, and the window before the video
// subsystem. An offscreen back end is left alone. The flags and pointers are reset, so a second
// call does nothing.
void RenderSystem::closeWindow() {
    if (kind_ == Backend::Window) {
        backend_.reset();
        kind_ = Backend::Null;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

void RenderSystem::useOffscreen(int width, int height) {
    closeWindow();
    auto sw = std::make_unique<OffscreenRenderer>(width, height, true, world_.config().title);
    // A plain pointer to the object that backend_ owns; whatever replaces or resets backend_ must
    // keep the two in step.
    offscreen_ = sw.get();
    backend_ = std::move(sw);
    kind_ = Backend::Offscreen;
    // Until a frame is drawn into the new target, pixel() and savePng() refuse to read it.
    framesDrawn_ = 0;
}

void RenderSystem::useNull() {
    closeWindow();
    backend_.reset();
    offscreen_ = nullptr;
    kind_ = Backend::Null;
}

std::string RenderSystem::rendererName() const {
    if (offscreen_) return offscreen_->rendererName();
    SDL_Renderer* r = window_ ? SDL_GetRenderer(window_) : nullptr;
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 ? info.name : "";
}

// Without a back end the configured window size stands in, at least 1 pixel each way, so the view
// has a size even when nothing is drawn.
int RenderSystem::viewWidth() const { return backend_ ? backend_->width() : std::max(1, world_.config().windowWidth); }
int RenderSystem::viewHeight() const {
    return backend_ ? backend_->height() : std::max(1, world_.config().windowHeight);
}

// ---------------------------------------------------------------- registration

void RenderSystem::addRenderer(SpriteRenderer* r) { renderers_.emplace_back(r); }
void RenderSystem::addEmitter(ParticleEmitter* e) { emitters_.emplace_back(e); }
void RenderSystem::addCamera(Camera* c) { cameras_.emplace_back(c); }

void RenderSystem::prune() {
    std::erase_if(renderers_, [](const auto& r) { return !r; });
    std::erase_if(emitters_, [](const auto& r) { return !r; });
    std::erase_if(cameras_, [](const auto& r) { return !r; });
}

Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (auto& ref : cameras_) {
        Camera* c = ref.get();
        // A camera waiting for destruction is passed over, so another one takes over before the
        // object is gone.
        if (!c || !c->isActiveAndEnabled() || c->gameObject().isDestroyRequested()) continue;
        if (c->gameObject().compareTag("MainCamera")) return c;
        // The search goes on after the first usable camera, because a tagged one later in the list
        // takes precedence.
        if (!first) first = c;
    }
    return first;
}

// ---------------------------------------------------------------- frames

bool RenderSystem::wantsScreenPass() const {
    // A window is drawn every frame. An offscreen target on demand is drawn only in frames with a
    // screenshot waiting, and the null back end never.
    return backend_ && (!drawOnDemand_ || !offscreen_ || !pendingShots_.empty());
}

// The source counts for as long as its owner lives; currentScreen() removes it once the weak
// pointer has expired.
void RenderSystem::addScreenPassSource(std::weak_ptr<void> owner, std::function<void()> submit) {
    screenSources_.push_back({std::move(owner), std::move(submit)});
}

// Gives the commands a picture taken now should show: the last frame's, or, when drawing on demand
// with sources registered, a new set from those sources.
std::vector<RenderSystem::ScreenCommand> RenderSystem::currentScreen() {
    std::erase_if(screenSources_, [](const ScreenPassSource& s) { return s.owner.expired(); });
    if (!drawOnDemand_ || screenSources_.empty()) return lastScreen_;
    // Frames drawn on demand skipped their screen pass: the sources submit it as it stands now.
    auto queued = std::move(screenQueue_);
    // A moved-from vector has no promised content, so it is cleared before the sources append to
    // it through the drawScreen calls.
    screenQueue_.clear();
    for (auto& s : screenSources_) s.submit();
    auto screen = std::move(screenQueue_);
    // Puts back what was already queued for the coming frame, which the picture must not use up.
    screenQueue_ = std::move(queued);
    return screen;
}

void RenderSystem::render() {
    prune();
    // Counts frames whether drawn or not. With renders_ at 7 and drawnAt_ at 5, the offscreen
    // picture is two frames old and saveScreenshot() has to draw again.
    ++renders_;
    if (wantsScreenPass()) {
        drawFrame(*backend_, screenQueue_);
        ++framesDrawn_;
        drawnAt_ = renders_;
    }
    lastScreen_ = std::move(screenQueue_);
    screenQueue_.clear();
    // Taken after the queue became the last frame's, so a picture drawn for it has the UI too.
    auto shots = std::move(pendingShots_);
    // The list is taken over before the loop, so a callback that asks for another screenshot
    // queues it for the next frame instead of changing the list being walked.
    pendingShots_.clear();
    for (auto& shot : shots) {
        bool saved = saveScreenshot(shot.path);
        if (shot.done) shot.done(saved);
    }
}

void RenderSystem::saveScreenshotAtFrameEnd(std::string path, std::function<void(bool)> done) {
    pendingShots_.push_back({std::move(path), std::move(done)});
}

// Without a camera the target is cleared to black and gets only the screen commands. Passing
// finish as false leaves out end(), so that a window's frame can be read back before it is
// presented.
void RenderSystem::drawFrame(RenderBackend& target, const std::vector<ScreenCommand>& screen, bool finish) {
    Camera* cam = mainCamera();
    target.begin(cam ? cam->background() : Color::black());
    // Every texture goes up before the first quad: OpenGL finishes what it was given before it
    // changes a texture that a queued quad samples (small textures share one).
    if (cam)
        for (auto& ref : renderers_)
            if (SpriteRenderer* r = ref.get(); r && r->isActiveAndEnabled() && r->sprite() && r->drawnTexture())
                target.prepare(r->drawnTexture());
    for (auto& c : screen)
        if (c.texture) target.prepare(c.texture.get());
    if (cam) {
        // The field under an opaque panel across the whole target (the battle screen's bar) is
        // not drawn: the panel covers it anyway.
        RectInt shown = worldShown(target, screen);
        // The strip spans the full width, so comparing heights is enough to tell whether anything
        // is hidden.
        const bool clipped = shown.h < target.height();
        if (clipped) target.clip(&shown);
        // A strip of no height means panels hide the whole field, and the world pass is skipped.
        if (shown.h > 0) drawWorld(target);
        if (clipped) target.clip(nullptr);
    }
    drawScreen(target, screen);
    if (finish) target.end();
}

// Finds the rows of the field that opaque panels at the top and bottom edges leave visible. On a
// target 600 high, a panel with y = 0 and h = 100 has its upper edge at row 500 and sets bottom to
// 501; one with y = 500 and h = 100 sets top to 99. The result is then 402 rows from row 99, one
// row of overlap at each panel.
RectInt RenderSystem::worldShown(const RenderBackend& target, const std::vector<ScreenCommand>& screen) {
    const int w = target.width(), h = target.height();
    int top = 0, bottom = h;  // rows [top, bottom) of the target
    for (auto& c : screen) {
        const Rect& d = c.dest;
        // A texture, some transparency, a partial fill or a gap at either side could let the field
        // show through, so such a command hides nothing.
        if (c.texture || Color32(c.color).a != 255 || c.fill.method != ScreenFill::Method::None || d.x > 0 ||
            d.x + d.w < static_cast<float>(w))
            continue;
        // In target rows (y down); a row is only taken when the panel surely covers it whole.
        const float upper = static_cast<float>(h) - (d.y + d.h), lower = static_cast<float>(h) - d.y;
        // Only panels that reach the top or bottom edge count, since one strip cannot describe a
        // gap in the middle.
        if (upper <= 0) top = std::max(top, static_cast<int>(std::floor(lower)) - 1);
        if (lower >= static_cast<float>(h)) bottom = std::min(bottom, static_cast<int>(std::ceil(upper)) + 1);
    }
    // A panel over the whole target gives top 599 and bottom 1 at a height of 600; the difference
    // is raised to 0.
    return {0, top, w, std::max(0, bottom - top)};
}

// Needs a main camera, which drawFrame() checks before calling.
void RenderSystem::drawWorld(RenderBackend& target) {
    Camera* cam = mainCamera();
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    // Everything lies on the field's plane, so a perspective view draws it at one scale too.
    const float pixelsPerUnit = h / (2 * cam->viewHalfHeight());
    const Vec2 centre = cam->transform().position();
    // World y runs up and target rows run down, hence the opposite signs. With a height of 600 and
    // a half height of 5, a unit is 60 pixels, and a point one unit above the camera lands on row
    // 240.
    auto toTarget = [&](Vec2 p) {
        return Vec2{(p.x - centre.x) * pixelsPerUnit + w * 0.5f, h * 0.5f - (p.y - centre.y) * pixelsPerUnit};
    };

    // One drawable of either kind: exactly one of the two pointers is set, and the drawing loop
    // branches on `sprite`.
    struct Item {
        int order;
        uint64_t serial;
        SpriteRenderer* sprite;
        ParticleEmitter* emitter;
    };
    std::vector<Item> items;
    items.reserve(renderers_.size() + emitters_.size());
    for (auto& ref : renderers_) {
        SpriteRenderer* r = ref.get();
        // The same test as in drawFrame(), so the textures drawn here are those prepared there.
        if (r && r->isActiveAndEnabled() && r->sprite() && r->drawnTexture())
            items.push_back({r->sortingOrder(), r->serial(), r, nullptr});
    }
    for (auto& ref : emitters_) {
        ParticleEmitter* e = ref.get();
        if (e && e->isActiveAndEnabled() && !e->particles().empty())
            items.push_back({e->settings().sortingOrder, e->serial(), nullptr, e});
    }
    // Lower orders are drawn first and end up underneath; within one order the older serial goes
    // below.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    });

    Vec2 pos[4], uv[4];
    for (auto& it : items) {
        if (SpriteRenderer* r = it.sprite) {
            Texture2D* tex = r->drawnTexture();
            RectInt rc = r->sprite()->rect();
            float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            // Texels become fractions of the texture: x = 16 and w = 16 in a texture 64 wide give
            // u from 0.25 to 0.5.
            float u0 = rc.x / tw, u1 = (rc.x + rc.w) / tw, v0 = rc.y / th, v1 = (rc.y + rc.h) / th;
            Vec2 local[4];
            r->localCorners(local);
            const Affine2& m = r->transform().localToWorld();
            for (int i = 0; i < 4; ++i) pos[i] = toTarget(m.apply(local[i]));
            // Goes round from the lower left through the lower right and upper right to the upper
            // left, so localCorners() must give its corners in the same order.
            uv[0] = {u0, v0};
            uv[1] = {u1, v0};
            uv[2] = {u1, v1};
            uv[3] = {u0, v1};
            if (r->shaded()) {
                // The bottom colour where the texture's bottom row would be (a flip mirrors both).
                for (int i = 0; i < 4; ++i) uv[i].y = i < 2 ? 0.f : 1.f;
                // The sprite's own colour multiplies both shades, so tinting and fading work on
                // shaded sprites too.
                target.drawShadedQuad(pos, uv, r->shadeBottom() * r->color(), r->shadeTop() * r->color());
            } else {
                target.drawQuad(tex, pos, uv, r->color());
            }
        } else {
            ParticleEmitter* e = it.emitter;
            // Particles are squares along the world axes around their position; the emitter's
            // rotation and scale do not affect them.
            float half = e->settings().size * 0.5f;
            for (auto& p : e->particles()) {
                pos[0] = toTarget(p.position + Vec2{-half, -half});
                pos[1] = toTarget(p.position + Vec2{half, -half});
                pos[2] = toTarget(p.position + Vec2{half, half});
                pos[3] = toTarget(p.position + Vec2{-half, half});
                // uv holds whatever an earlier sprite left, which has no effect because a null
                // texture draws a flat tint.
                target.drawQuad(nullptr, pos, uv, e->colorOf(p));
            }
        }
    }
}

// Draws the commands in the order they were queued, later ones on top. Their rectangles are
// already in pixels, so the camera plays no part.
void RenderSystem::drawScreen(RenderBackend& target, const std::vector<ScreenCommand>& screen) {
    const float h = static_cast<float>(target.height());
    Vec2 pos[4], uv[4];
    for (auto& c : screen) {
        Rect d = c.dest;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (c.texture) {
            float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
            RectInt s = c.source;
            // An empty source rectangle stands for the whole texture.
            if (s.w <= 0 || s.h <= 0) s = {0, 0, c.texture->width(), c.texture->height()};
            u0 = s.x / tw;
            u1 = (s.x + s.w) / tw;
            v0 = s.y / th;
            v1 = (s.y + s.h) / th;
        }
        float amount = std::clamp(c.fill.amount, 0.f, 1.f);
        // A fill cuts the rectangle and the texture range by the same share, so the picture is
        // cropped and not squeezed. With x = 100, w = 200, amount 0.25 and fromEnd, the drawn part
        // has x = 250 and w = 50, and u runs from 0.75 to 1.
        if (c.fill.method == ScreenFill::Method::Horizontal) {
            float du = (u1 - u0) * amount;
            if (c.fill.fromEnd) {
                // Uses the full width, so it has to come before d.w is reduced below.
                d.x += d.w * (1 - amount);
                u0 = u1 - du;
            } else u1 = u0 + du;
            d.w *= amount;
        } else if (c.fill.method == ScreenFill::Method::Vertical) {
            // Screen y and texture v both run up, so a plain fill grows from the bottom and
            // fromEnd keeps the top part.
            float dv = (v1 - v0) * amount;
            if (c.fill.fromEnd) {
                d.y += d.h * (1 - amount);
                v0 = v1 - dv;
            } else v1 = v0 + dv;
            d.h *= amount;
        }
        // Drops empty rectangles, including those a fill amount of 0 leaves.
        if (d.w <= 0 || d.h <= 0) continue;
        // Screen y runs up; the target's runs down.
        float top = h - (d.y + d.h), bottom = h - d.y;
        pos[0] = {d.x, bottom};
        pos[1] = {d.x + d.w, bottom};
        pos[2] = {d.x + d.w, top};
        pos[3] = {d.x, top};
        uv[0] = {u0, v0};
        uv[1] = {u1, v0};
        uv[2] = {u1, v1};
        uv[3] = {u0, v1};
        target.drawQuad(c.texture.get(), pos, uv, c.color);
    }
}

// ---------------------------------------------------------------- screen pass

void RenderSystem::drawScreenRect(const Rect& dest, Color color) {
    // Queues only; the missing texture makes it a flat rectangle, the one kind of command that
    // worldShown() can count as an opaque panel.
    screenQueue_.push_back({nullptr, {}, dest, color, {}});
}

void RenderSystem::drawScreenQuad(std::shared_ptr<Texture2D> texture, RectInt source, const Rect& dest, Color tint,
                                  ScreenFill fill) {
    // A null texture would otherwise be drawn as a flat rectangle in the tint colour.
    if (!texture) return;
    // The command shares ownership of the texture, which therefore outlives its other owners while
    // the command sits in the queue or in lastScreen_.
    screenQueue_.push_back({std::move(texture), source, dest, tint, fill});
}

void RenderSystem::drawScreenSprite(const Sprite& sprite, const Rect& dest, Color tint, ScreenFill fill) {
    drawScreenQuad(sprite.texture(), sprite.rect(), dest, tint, fill);
}

// ---------------------------------------------------------------- pictures

Color32 RenderSystem::pixel(int x, int y) const {
    if (!offscreen_ || framesDrawn_ == 0) return {};
    // Callers count y from the bottom and the stored rows run from the top: in a picture 600 high,
    // y = 0 reads row 599.
    return offscreen_->at(x, offscreen_->height() - 1 - y);
}

bool RenderSystem::writeFrame(const std::string& path, int width, int height, const std::vector<Color32>& rows) {
    std::string err;
    if (!writePng(path, width, height, rows, &err)) {
        log::error("screenshot: " + err);
        return false;
    }
    return true;
}

// Writes the offscreen frame as it was last drawn and never draws one itself; saveScreenshot()
// brings it up to date first.
bool RenderSystem::savePng(const std::string& path) const {
    if (!offscreen_ || framesDrawn_ == 0) {
        log::error("screenshot: no offscreen frame drawn yet");
        return false;
    }
    return writeFrame(path, offscreen_->width(), offscreen_->height(), offscreen_->frame());
}

// An offscreen target is redrawn only when its picture is out of date, a window always draws the
// last frame again, and the null back end draws it into a temporary renderer.
bool RenderSystem::saveScreenshot(const std::string& path) {
    if (offscreen_) {
        if (framesDrawn_ == 0 || (drawOnDemand_ && drawnAt_ != renders_)) {
            prune();
            drawFrame(*offscreen_, currentScreen());
            ++framesDrawn_;
            // Marks the picture as current, so a further screenshot in the same frame reuses it.
            drawnAt_ = renders_;
        }
        return savePng(path);
    }
    prune();
    std::vector<Color32> rows;
    if (backend_) {
        // The window's own renderer draws the frame again and it is read back before any present,
        // so the picture is what the window shows; the next frame draws over it.
        drawFrame(*backend_, lastScreen_, false);
        if (!backend_->readPixels(rows)) return false;
        return writeFrame(path, backend_->width(), backend_->height(), rows);
    }
    // Passes false for countUploads, so this single picture does not count as the frame's upload.
    OffscreenRenderer once(viewWidth(), viewHeight(), false, world_.config().title);
    drawFrame(once, lastScreen_);
    return writeFrame(path, once.width(), once.height(), once.frame());
}

bool RenderSystem::screenToWorld(Vec2 px, Vec2& world) const {
    Camera* cam = Camera::main();
    // Without a camera the result is false and `world` keeps its old value; worldToScreen() treats
    // `px` likewise.
    if (!cam) return false;
    world = cam->screenToWorld(px);
    return true;
}

bool RenderSystem::worldToScreen(Vec2 world, Vec2& px) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    px = cam->worldToScreen(world);
    return true;
}

}  // namespace engine
