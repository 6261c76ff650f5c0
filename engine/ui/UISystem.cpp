#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modal.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool inside(Transform* t, Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

UISystem::UISystem(World& world) : world_(world) {}
UISystem::~UISystem() = default;

UISystem* UISystem::current() {
    World* w = World::current();
    return w ? w->findSystem<UISystem>() : nullptr;
}

bool UISystem::isPointerOverUI() {
    UISystem* ui = current();
    return ui && (ui->isOver(ui->pointer_) || ui->topModal());
}

bool UISystem::isPointerOverUI(Vec2 screenPx) {
    UISystem* ui = current();
    return ui && (ui->isOver(screenPx) || ui->topModal());
}

bool UISystem::clickByName(const std::string& objectName) {
    UISystem* ui = current();
    return ui && ui->click(objectName);
}

Vec2 UISystem::screenSize(const World& world) {
    if (auto* r = world.findSystem<RenderSystem>())
        return {static_cast<float>(r->viewWidth()), static_cast<float>(r->viewHeight())};
    return {static_cast<float>(world.config().windowWidth), static_cast<float>(world.config().windowHeight)};
}

FontCache& UISystem::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontCache>();
    return *fonts_;
}

// ---------------------------------------------------------------- canvases

Canvas* UISystem::overlay() {
    if (Canvas* c = overlay_.get()) return c;
    GameObject* go = world_.createObject("Overlay Canvas");
    Canvas* c = go->addComponent<Canvas>();
    c->setSortOrder(Canvas::kOverlaySortOrder);
    world_.dontDestroyOnLoad(go);
    overlay_ = c;
    return c;
}

void UISystem::addCanvas(Canvas& c) {
    for (auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(&c);
}

void UISystem::removeCanvas(Canvas& c) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

std::vector<Canvas*> UISystem::canvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    std::vector<Canvas*> out;
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (c->isRootCanvas() && c->isActiveAndEnabled() && !c->gameObject().isDestroyRequested()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

template <class F>
void UISystem::walk(Transform& t, F&& visit) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroyRequested()) return;
    if (auto* rt = go.getComponent<RectTransform>()) rt->sync();
    visit(go);
    for (int i = 0; i < t.childCount(); ++i) walk(*t.child(i), visit);
}

void UISystem::layoutAll() {
    laidOutFor_ = screenSize(world_);
    for (Canvas* c : canvases()) {
        c->fitToScreen();
        walk(c->transform(), [](GameObject&) {});
    }
}

// ---------------------------------------------------------------- pointer

Graphic* UISystem::raycast(Vec2 p) {
    Graphic* top = nullptr;
    // Only what is on screen can be under the pointer: a rect hanging past an edge is cut there.
    Vec2 screen = screenSize(world_);
    if (!(p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y)) return nullptr;
    for (Canvas* c : canvases()) {
        c->fitToScreen();
        walk(c->transform(), [&](GameObject& go) {
            auto* rt = go.getComponent<RectTransform>();
            if (!rt) return;
            for (auto* g : go.getComponents<Graphic>())
                if (g->enabled() && g->raycastTarget() && rt->containsLaidOut(p)) top = g;
        });
    }
    return top;
}

Button* UISystem::buttonFor(Graphic& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent())
        for (auto* b : t->gameObject().getComponents<Button>())
            if (b->enabled()) return b;
    return nullptr;
}

bool UISystem::pointerDown(Vec2 p) {
    pointer_ = p;
    if (Button* old = pressed_.get()) old->setPressed(false);
    pressed_.reset();
    Graphic* hit = raycast(p);
    Transform* modal = topModal();
    // A modal takes every press; only its own buttons can be pressed.
    ownsGesture_ = hit != nullptr || modal != nullptr;
    if (!hit) return ownsGesture_;
    if (modal && !inside(&hit->transform(), modal)) return true;
    if (Button* b = buttonFor(*hit); b && b->clickable()) {
        b->setPressed(true);
        pressed_ = b;
    }
    return true;
}

bool UISystem::pointerUp(Vec2 p) {
    pointer_ = p;
    bool owned = ownsGesture_;
    ownsGesture_ = false;
    Ref<Button> pressed = pressed_;
    pressed_.reset();
    if (Button* b = pressed.get()) {
        b->setPressed(false);
        Graphic* hit = raycast(p);
        // A release that slid off the button cancels the tap.
        if (hit && buttonFor(*hit) == b) b->click();
    }
    return owned;
}

Transform* UISystem::topModal() {
    Transform* top = nullptr;
    for (Canvas* c : canvases())
        walk(c->transform(), [&](GameObject& go) {
            for (auto* m : go.getComponents<Modal>())
                if (m->enabled()) top = &go.transform();
        });
    return top;
}

Button* UISystem::findShownButton(const std::string& objectName) {
    Button* found = nullptr;
    Transform* modal = topModal();
    for (Canvas* c : canvases()) {
        walk(c->transform(), [&](GameObject& go) {
            if (go.name() != objectName) return;
            if (modal && !inside(&go.transform(), modal)) return;
            for (auto* b : go.getComponents<Button>())
                if (b->clickable()) {
                    found = b;
                    break;
                }
        });
    }
    return found;
}

bool UISystem::click(const std::string& objectName) {
    Button* b = findShownButton(objectName);
    return b && b->click();
}

// ---------------------------------------------------------------- frame

std::vector<RenderSystem::ScreenCommand> UISystem::drawList() {
    std::vector<RenderSystem::ScreenCommand> out;
    for (Canvas* c : canvases()) {
        c->fitToScreen();
        walk(c->transform(), [&](GameObject& go) {
            auto* rt = go.getComponent<RectTransform>();
            if (!rt) return;
            for (auto* g : go.getComponents<Graphic>())
                if (g->enabled()) g->draw(*rt, out);
        });
    }
    return out;
}

void UISystem::preFrame() {
    if (screenSize(world_) != laidOutFor_) layoutAll();
}

void UISystem::render() {
    auto* r = world_.findSystem<RenderSystem>();
    if (r && !sourceAdded_) {
        sourceAdded_ = true;
        r->addScreenPassSource(alive_, [this, r] { submitTo(*r); });
    }
    // Frames that are not drawn (headless pictures on demand) skip building the list.
    if (r && r->wantsScreenPass()) submitTo(*r);
}

void UISystem::submitTo(RenderSystem& r) {
    for (auto& cmd : drawList()) {
        if (cmd.texture) r.drawScreenQuad(std::move(cmd.texture), cmd.source, cmd.dest, cmd.color, cmd.fill);
        else r.drawScreenRect(cmd.dest, cmd.color);
    }
}

void UISystem::onSceneUnloaded() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    if (!pressed_) pressed_.reset();
}

}  // namespace engine
