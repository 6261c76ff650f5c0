#pragma once
// The root of a UI tree, drawn over the world. Its children are laid out in canvas units against a
// reference resolution of 1920x1080 that is scaled to the screen (width and height weighed
// equally), so the same layout fits any window. World positions of UI objects are screen pixels
// (lower-left origin, y up): the canvas drives its own transform to the screen's centre and scale.
//
// A canvas belongs at the root of its hierarchy. A canvas under another canvas is laid out and
// drawn as part of its parent's tree.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1920, 1080};
    // Drawn above every other canvas (full-screen ads and their loading overlays).
    static constexpr int kOverlaySortOrder = 32000;

    // The canvas that survives scene loads, made on first use in the current world.
    static Canvas* overlay();

    // Higher orders draw later, on top, and take the pointer first.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Size in canvas units.
    Vec2 size() const;
    // The canvas area in its own local units (centred on its pivot).
    Rect localRect() const;
    // True unless the canvas sits inside another canvas.
    bool isRootCanvas() const;

    // Places the canvas's transform over the screen (done lazily; the UI system calls it when the
    // screen changes size).
    void fitToScreen();

    void awake() override;
    void onDestroy() override;

private:
    int sortOrder_ = 0;
};

}  // namespace engine
