/*
 * Computes UI rectangles from anchors, pivot and sizeDelta, and keeps anchored_ and the
 * Transform's local position in agreement. links() finds what supplies the parent rectangle, and
 * rect() climbs through it up to a canvas. sync() settles which side moved last by comparing the
 * Transform with synced_, and apply() writes the anchored position out. Positions depend on the
 * ancestors' sizes, so layout() works from the root down before the screen queries read the
 * matrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 minOf(const Rect& r) { return {r.x, r.y}; }
Vec2 sizeOf(const Rect& r) { return {r.w, r.h}; }
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// A canvas at the root of its tree sizes itself after the screen.
Canvas* drivingCanvas(const GameObject& go) {
    auto* c = go.getComponent<Canvas>();
    return (c && c->isRootCanvas()) ? c : nullptr;
}
}  // namespace

const RectTransform::Links& RectTransform::links() const {
    const uint64_t now = GameObject::hierarchyStamp();
    // The cached raw pointers are used only while the hierarchy stamp is unchanged; the initial
    // all-ones stamp forces a first lookup.
    if (links_.at == now) return links_;
    Links l;
    l.at = now;
    l.driving = drivingCanvas(gameObject());
    if (Transform* p = transform().parent()) {
        GameObject& pg = p->gameObject();
        // A root canvas wins over a RectTransform on the same parent, since the screen sets its
        // size. A nested canvas supplies its own area only when it has no RectTransform.
        if (Canvas* c = drivingCanvas(pg)) l.parentCanvas = c;
        else if (auto* prt = pg.getComponent<RectTransform>()) l.parentRt = prt;
        else l.parentCanvas = pg.getComponent<Canvas>();
    }
    links_ = l;
    return links_;
}

Rect RectTransform::parentRect() const {
    const Links& l = links();
    if (l.parentCanvas) return l.parentCanvas->localRect();
    if (l.parentRt) return l.parentRt->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (Canvas* c = links().driving) return c->localRect();
    return rectIn(parentRect());
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // The pivot picks the point between the two anchors. In a parent spanning x from -960 to 960,
    // anchors both at 1 give 960 for any pivot, while anchors 0 and 1 with pivot 0.5 give 0.
    return minOf(parent) + mul(lerp2(anchorMin_, anchorMax_, pivot_), sizeOf(parent));
}

Vec2 RectTransform::anchoredPosition() const {
    Vec2 local = transform().localPosition();
    // An outside move not yet taken in by sync() is already reported here, without storing it.
    if (!synced_ || local != *synced_) return local - anchorReference(parentRect());
    return anchored_;
}

void RectTransform::sync() {
    if (links().driving) {
        // The canvas places this object itself, so the remembered position is dropped; should it
        // stop being a root canvas, the next sync reads the Transform afresh.
        synced_.reset();
        return;
    }
    syncIn(parentRect());
}

void RectTransform::syncIn(const Rect& parent) {
    Vec2 local = transform().localPosition();
    // A position other than the one last recorded means someone moved the Transform, so that move
    // becomes the new anchored offset.
    if (!synced_ || local != *synced_) {
        anchored_ = local - anchorReference(parent);
        synced_ = local;
    } else {
        // Otherwise the parent may have changed: if a right-hand anchor goes from 960 to 1200 with
        // an offset of -50, the local x goes from 910 to 1150.
        Vec2 want = anchorReference(parent) + anchored_;
        if (want != local) transform().setLocalPosition(want);
        // Read back instead of copying want, so that the next comparison uses what the Transform
        // really holds.
        synced_ = transform().localPosition();
    }
}

void RectTransform::apply() {
    if (links().driving) return;
    Vec2 want = anchorReference(parentRect()) + anchored_;
    if (want != transform().localPosition()) transform().setLocalPosition(want);
    synced_ = transform().localPosition();
}

Rect RectTransform::rectIn(const Rect& parent) const {
    // In a parent 1920 wide, anchors 0 and 1 with sizeDelta -40 give a width of 1880; with pivot
    // 0.5 it runs from -940 to 940.
    Vec2 size = mul(sizeOf(parent), anchorMax_ - anchorMin_) + sizeDelta_;
    Vec2 min = -mul(pivot_, size);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::layout() {
    Transform* p = transform().parent();
    if (p) {
        // The parent goes first, because this object's sync needs the parent's current rectangle.
        if (auto* prt = p->gameObject().getComponent<RectTransform>()) prt->layout();
        else if (auto* c = p->gameObject().getComponent<Canvas>()) c->fitToScreen();
    }
    if (auto* c = gameObject().getComponent<Canvas>()) c->fitToScreen();
    sync();
}

void RectTransform::setAnchorMin(Vec2 v) {
    touchLayout();
    // The five setters share this order: sync() takes in any outside move under the old values,
    // then the field changes, then apply() moves the Transform. Without the sync, apply() would
    // overwrite such a move.
    sync();
    anchorMin_ = v;
    apply();
}
void RectTransform::setAnchorMax(Vec2 v) {
    touchLayout();
    sync();
    anchorMax_ = v;
    apply();
}
void RectTransform::setPivot(Vec2 v) {
    touchLayout();
    sync();
    pivot_ = v;
    apply();
}
void RectTransform::setSizeDelta(Vec2 v) {
    touchLayout();
    sync();
    sizeDelta_ = v;
    apply();
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    touchLayout();
    sync();
    anchored_ = v;
    apply();
}

std::array<Vec2, 4> RectTransform::screenCorners() {
    layout();
    Rect r = rect();
    const Affine2& m = transform().localToWorld();
    return {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x, r.y + r.h})};
}

Rect RectTransform::screenRect() {
    auto c = screenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::containsScreenPoint(Vec2 screenPx) {
    layout();
    return containsLaidOut(screenPx);
}

bool RectTransform::containsLaidOut(Vec2 screenPx) const {
    const Affine2& m = transform().localToWorld();
    // Such a matrix has no usable inverse, so it is rejected before the point is taken into local
    // space, where the test also holds for rotated rectangles.
    if (std::fabs(m.determinant()) < 1e-12f) return false;  // scaled to nothing
    // Edges count as inside, so that a tap on a button's border still hits it.
    Rect r = rect();
    Vec2 p = m.inverse().apply(screenPx);
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

}  // namespace engine
