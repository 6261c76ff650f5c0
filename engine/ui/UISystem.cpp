/*
 * Flattens the active canvas trees into a list of nodes in drawing order, and answers hit tests,
 * modal checks, clicks by name and drawing from that one list. Each query goes through laidOut(),
 * which rebuilds the list only when stillLaidOut() finds a stamp or the screen size changed. Nodes
 * and parts hold raw pointers, so they are meant to be read straight after that call, not kept. A
 * press is remembered between pointerDown() and pointerUp(), and the click happens on release.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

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
// An object counts as inside itself, so a button on the modal's own object stays reachable.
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

// A shown modal makes this true wherever the pointer is, even where no raycast target lies under
// it.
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
    // The reference turns null once the canvas is gone, and the next call then builds a new one.
    if (Canvas* c = overlay_.get()) return c;
    GameObject* go = world_.createObject("Overlay Canvas");
    Canvas* c = go->addComponent<Canvas>();
    c->setSortOrder(Canvas::kOverlaySortOrder);
    world_.dontDestroyOnLoad(go);
    overlay_ = c;
    return c;
}

void UISystem::addCanvas(Canvas& c) {
    // Adding a canvas twice must not list it twice, or it would be laid out, drawn and hit-tested
    // twice.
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
    // The sort must be stable: canvases with orders 0, 5, 0 come out as first 0, second 0, then 5,
    // so equal orders keep the order they were added in.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

bool UISystem::stillLaidOut() const {
    // The hierarchy stamp is compared before the loop below follows the nodes' raw transform
    // pointers.
    if (!laidOut_ || GameObject::hierarchyStamp() != hierarchySeen_ || RectTransform::layoutStamp() != layoutSeen_ ||
        screenSize(world_) != laidOutFor_)
        return false;
    for (const Node& n : nodes_)
        if (n.transform->changeStamp() != n.stamp) return false;
    return true;
}

void UISystem::layOut(Transform& t, const Rect& parent) {
    GameObject& go = t.gameObject();
    // Returning here drops the whole subtree, so children of an inactive object get no node and
    // can be neither drawn nor hit.
    if (!go.activeInHierarchy() || go.isDestroyRequested()) return;
    auto* rt = go.getComponent<RectTransform>();
    auto* canvas = go.getComponent<Canvas>();
    // What the children are placed in: as RectTransform::parentRect() finds it.
    Rect own{};
    // A root canvas takes its rectangle from itself and ignores the parent argument, which is why
    // laidOut() can pass an empty one. An object with neither a rectangle nor a canvas hands its
    // children an empty rectangle.
    if (canvas && canvas->isRootCanvas()) {
        own = canvas->localRect();
        if (rt) rt->sync();
    } else if (rt) {
        rt->syncIn(parent);
        own = rt->rectIn(parent);
    } else if (canvas) {
        own = canvas->localRect();
    }
    // Parts of all nodes share one array, and a node owns the half-open range from firstPart to
    // endPart. With 5 parts already stored, an object with one graphic and one button gets 5 and
    // 7. The range must be closed before the children are visited, because they append their own
    // parts.
    Node n{&t, rt, 0, own, {}, false, static_cast<uint32_t>(parts_.size()), 0};
    for (auto* g : go.getComponents<Graphic>()) parts_.push_back({g, Part::kGraphic});
    for (auto* b : go.getComponents<Button>()) parts_.push_back({b, Part::kButton});
    for (auto* m : go.getComponents<Modal>()) parts_.push_back({m, Part::kModal});
    n.endPart = static_cast<uint32_t>(parts_.size());
    nodes_.push_back(n);
    for (int i = 0; i < t.childCount(); ++i) layOut(*t.child(i), own);
}

const std::vector<UISystem::Node>& UISystem::laidOut() {
    if (stillLaidOut()) return nodes_;
    nodes_.clear();
    parts_.clear();
    laidOutFor_ = screenSize(world_);
    for (Canvas* c : canvases()) {
        c->fitToScreen();
        layOut(c->transform(), {});
    }
    // Placements are read once every rectangle has written its own.
    for (Node& n : nodes_) {
        const Affine2& m = n.transform->localToWorld();
        // A transform scaled to zero has determinant 0 and no inverse, so fromScreen stays unset
        // and raycast() must check hittable before it accepts a hit.
        n.hittable = std::fabs(m.determinant()) >= 1e-12f;
        if (n.hittable) n.fromScreen = m.inverse();
        n.stamp = n.transform->changeStamp();
    }
    // The stamps are read after the pass, so changes made by the layout itself do not count as new
    // ones and force a rebuild at the next query.
    hierarchySeen_ = GameObject::hierarchyStamp();
    layoutSeen_ = RectTransform::layoutStamp();
    laidOut_ = true;
    return nodes_;
}

void UISystem::layoutAll() { laidOut(); }

// ---------------------------------------------------------------- pointer

Graphic* UISystem::raycast(Vec2 p) {
    Graphic* top = nullptr;
    // Only what is on screen can be under the pointer: a rect hanging past an edge is cut there.
    Vec2 screen = screenSize(world_);
    // The test is written as a negation so that a NaN coordinate is rejected too. The far edges
    // are outside: on a screen 1920 wide, x = 1919.5 passes and x = 1920 does not.
    if (!(p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y)) return nullptr;
    for (const Node& n : laidOut()) {
        if (!n.rect) continue;
        // Edges count as inside, so that a tap on a button's border still hits it.
        int inside = -1;  // not tested yet
        // There is no early exit: nodes come in drawing order, so the last hit found is the
        // topmost. The point is converted at most once per node, and only if the node has a
        // graphic that can take it.
        for (uint32_t k = n.firstPart; k < n.endPart; ++k) {
            auto* g = part<Graphic>(parts_[k], Part::kGraphic);
            if (!g || !g->enabled() || !g->raycastTarget()) continue;
            if (inside < 0) {
                Vec2 q = n.fromScreen.apply(p);
                const Rect& r = n.local;
                inside = n.hittable && q.x >= r.x && q.x <= r.x + r.w && q.y >= r.y && q.y <= r.y + r.h;
            }
            if (inside) top = g;
        }
    }
    return top;
}

Button* UISystem::buttonFor(Graphic& hit) {
    // A disabled button is passed over and the search goes on upwards. An enabled button that is
    // not clickable still ends it, so pointerDown() presses nothing rather than a button further
    // up.
    for (Transform* t = &hit.transform(); t; t = t->parent())
        for (auto* b : t->gameObject().getComponents<Button>())
            if (b->enabled()) return b;
    return nullptr;
}

bool UISystem::pointerDown(Vec2 p) {
    pointer_ = p;
    // A second press without a release in between must not leave the earlier button looking
    // pressed.
    if (Button* old = pressed_.get()) old->setPressed(false);
    pressed_.reset();
    Graphic* hit = raycast(p);
    Transform* modal = topModal();
    // A modal takes every press; only its own buttons can be pressed.
    ownsGesture_ = hit != nullptr || modal != nullptr;
    if (!hit) return ownsGesture_;
    // The press is still owned by the UI, so the world below does not react to it, but no button
    // outside the modal is pressed.
    if (modal && !inside(&hit->transform(), modal)) return true;
    if (Button* b = buttonFor(*hit); b && b->clickable()) {
        b->setPressed(true);
        pressed_ = b;
    }
    return true;
}

// Both gesture fields are cleared before click() runs, so a handler that calls back into this
// system finds no press pending. The result comes from the saved copy.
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

// Enabled is read live, since toggling it need not cause a new layout. The last match in drawing
// order wins.
Transform* UISystem::topModal() {
    Transform* top = nullptr;
    for (const Node& n : laidOut())
        for (uint32_t k = n.firstPart; k < n.endPart; ++k)
            if (auto* m = part<Modal>(parts_[k], Part::kModal); m && m->enabled()) top = n.transform;
    return top;
}

// The break leaves only the parts loop, so a later object of the same name replaces an earlier
// match.
Button* UISystem::findShownButton(const std::string& objectName) {
    Button* found = nullptr;
    Transform* modal = topModal();
    for (const Node& n : laidOut()) {
        if (n.transform->gameObject().name() != objectName) continue;
        if (modal && !inside(n.transform, modal)) continue;
        for (uint32_t k = n.firstPart; k < n.endPart; ++k)
            if (auto* b = part<Button>(parts_[k], Part::kButton); b && b->clickable()) {
                found = b;
                break;
            }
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
    for (const Node& n : laidOut()) {
        if (!n.rect) continue;
        for (uint32_t k = n.firstPart; k < n.endPart; ++k)
            if (auto* g = part<Graphic>(parts_[k], Part::kGraphic); g && g->enabled()) g->draw(*n.rect, out);
    }
    return out;
}

void UISystem::preFrame() {
    // Only a changed screen size triggers work here; other changes wait for the next query.
    if (screenSize(world_) != laidOutFor_) laidOut();
}

void UISystem::render() {
    auto* r = world_.findSystem<RenderSystem>();
    // The flag keeps the source from being registered again at every frame.
    if (r && !sourceAdded_) {
        sourceAdded_ = true;
        r->addScreenPassSource(alive_, [this, r] { submitTo(*r); });
    }
    // Frames that are not drawn (headless pictures on demand) skip building the list.
    if (r && r->wantsScreenPass()) submitTo(*r);
}

void UISystem::submitTo(RenderSystem& r) {
    // The list is a temporary, so each texture reference can be moved out of it. A command without
    // a texture becomes a plain coloured rectangle.
    for (auto& cmd : drawList()) {
        if (cmd.texture) r.drawScreenQuad(std::move(cmd.texture), cmd.source, cmd.dest, cmd.color, cmd.fill);
        else r.drawScreenRect(cmd.dest, cmd.color);
    }
}

void UISystem::onSceneUnloaded() {
    std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
    // A button that outlived the scene keeps its press, and the coming release can still click it.
    if (!pressed_) pressed_.reset();
}

}  // namespace engine
