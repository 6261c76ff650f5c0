#pragma once
// The UI's event system: keeps the canvases, lays them out against the screen, finds what the
// pointer is over, presses and clicks buttons, and draws the canvases through the render system's
// screen pass (nothing is drawn, and no text rasterised, with the null back end).
//
// Pointer input (the input system calls these; screen pixels, lower-left origin, y up):
//   pointerDown(p)  a press; true when it landed on the UI (a raycast target), which then owns the
//                   gesture: the world below must not see it.
//   pointerUp(p)    the release; true when the UI owned the press. A button pressed and released
//                   under the pointer is clicked here.
//   pointerMove(p)  the pointer moved (held or not); isPointerOverUI() answers for this point.
// A point outside the screen is over nothing.
// A raycast target is an active, enabled Image or Text with raycastTarget on; the topmost (the last
// drawn: higher canvas sort order, then later in the hierarchy) takes the pointer, and the first
// enabled Button on it or above it is the one pressed. A shown Modal (engine/ui/Modal.h) takes
// every press and click by name for its own buttons, and every wheel step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class World;
class Canvas;
class Button;
class Graphic;
class FontCache;
class Transform;
class Component;
class RectTransform;

class UISystem : public System, public PointerReceiver {
public:
    // Draws after the game's frame, before the render system presents it.
    static constexpr int kOrder = RenderSystem::kOrder - 100;

    explicit UISystem(World& world);
    ~UISystem() override;

    // The current world's UI system, or null when nothing made one (no canvas was ever created).
    static UISystem* current();
    // The pointer is over a raycast target (false when there is no UI system).
    static bool isPointerOverUI();
    static bool isPointerOverUI(Vec2 screenPx);
    // Clicks the shown, interactable button whose object has that name (the topmost one if several);
    // false when there is none.
    static bool clickByName(const std::string& objectName);

    // Screen size in pixels: the render system's view, else the configured window size.
    static Vec2 screenSize(const World& world);

    // --- pointer ---
    bool pointerDown(Vec2 screenPx);
    bool pointerUp(Vec2 screenPx);
    void pointerMove(Vec2 screenPx) { pointer_ = screenPx; }
    // The same, as the input system routes them: the UI hears every release.
    int pointerOrder() const override { return kUiOrder; }
    void pointerMoved(Vec2 screenPx) override { pointerMove(screenPx); }
    bool pointerPressed(Vec2 screenPx, Vec2) override { return pointerDown(screenPx); }
    void pointerReleased(Vec2 screenPx, Vec2, bool) override { pointerUp(screenPx); }
    // A shown modal covers the screen: the wheel turns nothing under it.
    bool wheelTaken(Vec2) override { return topModal() != nullptr; }
    Vec2 pointerPosition() const { return pointer_; }
    // Topmost raycast target under the point, or null.
    Graphic* raycast(Vec2 screenPx);
    bool isOver(Vec2 screenPx) { return raycast(screenPx) != nullptr; }
    // The button a hit on this graphic would press: the first enabled button on it or an ancestor.
    static Button* buttonFor(Graphic& hit);

    // Clicks by name and presses reach only the topmost shown modal's buttons while one is up.
    Button* findShownButton(const std::string& objectName);
    // The topmost shown, enabled Modal's object, or null.
    Transform* topModal();
    bool click(const std::string& objectName);

    // --- canvases ---
    Canvas* overlay();
    // Root canvases in drawing order (sort order, then creation).
    std::vector<Canvas*> canvases();
    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    // Lays out every canvas for the current screen size.
    void layoutAll();

    // What the canvases draw this frame, in order (the render system gets the same list).
    std::vector<RenderSystem::ScreenCommand> drawList();

    FontCache& fonts();

    // --- System ---
    void preFrame() override;
    void render() override;
    void onSceneUnloaded() override;
    int order() const override { return kOrder; }

private:
    // The laid-out UI: every active object of the root canvases, parents before children, in
    // drawing order, with its rectangle and the parts a hit test, a click by name or the draw list
    // looks at. Laid out again only when the hierarchy, a rectangle, a transform of the UI or the
    // screen size changed since; whether a part is enabled is read when asked.
    struct Part {
        enum Kind : uint8_t { kGraphic, kButton, kModal };
        Component* component;
        Kind kind;
    };
    struct Node {
        Transform* transform;
        RectTransform* rect;  // null for an object without one
        uint64_t stamp;       // the transform's change stamp when laid out
        Rect local;           // the rectangle, in local units
        Affine2 fromScreen;   // screen pixels to local units
        bool hittable;        // not scaled to nothing
        uint32_t firstPart, endPart;
    };
    const std::vector<Node>& laidOut();
    bool stillLaidOut() const;
    void layOut(Transform& t, const Rect& parent);
    template <class T>
    T* part(const Part& p, Part::Kind kind) const {
        return p.kind == kind ? static_cast<T*>(p.component) : nullptr;
    }

    void submitTo(RenderSystem& r);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    Ref<Canvas> overlay_;
    Ref<Button> pressed_;
    bool ownsGesture_ = false;
    Vec2 pointer_{};
    Vec2 laidOutFor_{};
    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    bool laidOut_ = false;
    uint64_t hierarchySeen_ = 0, layoutSeen_ = 0;
    std::unique_ptr<FontCache> fonts_;
    // Lets the render system ask for the screen pass of a frame it draws on demand.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool sourceAdded_ = false;
};

}  // namespace engine
