#pragma once
// Rectangle layout of a UI object, kept beside its Transform.
//
// The rectangle is placed inside the parent's rectangle (or the canvas): the anchors are fractions
// of the parent's rectangle, the pivot a fraction of this one, sizeDelta the size beyond the
// anchors' span, and anchoredPosition the pivot's offset from the anchor point, all in canvas
// units. The Transform stays the object's placement: moving or reparenting the object through its
// Transform (instantiate at a point, setParent keeping the world place) is read back into
// anchoredPosition, and a parent that changes size (a resized window) moves anchored children.
//
// A parent without a RectTransform counts as an empty rectangle at its origin.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 v);

    // Size in canvas units.
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Corners in screen pixels: lower-left, lower-right, upper-right, upper-left.
    std::array<Vec2, 4> screenCorners();
    // Bounding box of the corners in screen pixels.
    Rect screenRect();
    // The screen point lies inside the (possibly rotated) rectangle.
    bool containsScreenPoint(Vec2 screenPx);

    // Brings the local position in line with the parent's current rectangle (ancestors first).
    void layout();

    // Rises whenever a rectangle's anchors, pivot, size or position, or a canvas's sort order, is
    // set: with the hierarchy's and transforms' stamps it tells the UI when to lay out again.
    static uint64_t layoutStamp() { return layoutStamp_; }
    static void touchLayout() { ++layoutStamp_; }

private:
    friend class UISystem;
    Rect parentRect() const;
    Vec2 anchorReference(const Rect& parent) const;
    // Reads outside moves of the Transform into anchoredPosition, else re-applies it.
    void sync();
    void apply();
    // containsScreenPoint for a rect laid out already.
    bool containsLaidOut(Vec2 screenPx) const;

    // sync() and rect() against a parent rectangle known already (not for a driving canvas).
    void syncIn(const Rect& parent);
    Rect rectIn(const Rect& parent) const;

    // Who this rect and its parent are, looked up again only when the hierarchy changed.
    struct Links {
        uint64_t at = ~uint64_t{0};
        Canvas* driving = nullptr;          // this object's own root canvas
        Canvas* parentCanvas = nullptr;     // the parent's, when it places this rect
        RectTransform* parentRt = nullptr;  // else the parent's rect
    };
    const Links& links() const;

    inline static uint64_t layoutStamp_ = 0;
    mutable Links links_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchored_{};
    std::optional<Vec2> synced_;  // the local position this rect last wrote or read
};

}  // namespace engine
