#pragma once
// Turns touch and mouse input into camera movement: one finger (or the left mouse button) drags
// the view, two fingers pinch-zoom about their midpoint, the wheel zooms about the pointer, and an
// optional rectangle keeps an orthographic view inside the field. It also tells taps, drags and
// pinches apart and raises an event for each. A perspective camera zooms by its field of view;
// drags move the camera by the difference of two world points taken at depth 0, which a
// perspective camera sees at its own position, so they pan only an orthographic view.
//
// A gesture that moved or zoomed the view prints `camera X Y SIZE` (after the clamp; SIZE the half
// height the view shows on the field's plane) when it ends; a wheel step prints at once.
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public engine::Component {
public:
    // Smallest view size a zoom may reach (half the view height, in world units).
    static constexpr float kMinViewSize = 0.1f;
    // The field of view a zoom keeps a perspective camera within (degrees).
    static constexpr float kMinFieldOfView = 0.1f, kMaxFieldOfView = 179.9f;
    // A pinch whose fingers are closer than this (pixels) is skipped: the zoom would divide by it.
    static constexpr float kMinPinchDistance = 0.001f;

    engine::Action<engine::Vec2> onStartTouch;  // screen position
    engine::Action<engine::Vec2> onEndTouch;    // screen position
    engine::Action<engine::Vec2> onTap;         // screen position
    engine::Action<engine::Vec2> onSwipe;       // screen delta in pixels
    engine::Action<float, float> onPinch;       // old distance, new distance

    float maxDistanceForTap = 40;    // pixels
    float maxDurationForTap = 0.4f;  // seconds
    bool useMouse = true;
    float mouseScrollSpeed = 2;  // zoom factor of one wheel step
    bool controlCamera = true;
    engine::Ref<engine::Camera> cam;  // the main camera when left empty
    bool ignoreUI = false;            // false: gestures that start over the UI are ignored
    bool useBounds = false;
    float boundMinX = -150, boundMaxX = 150, boundMinY = -150, boundMaxY = 150;

    engine::Vec2 touch0StartPosition;
    engine::Vec2 touch0LastPosition;
    float touch0StartTime = 0;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;

    bool isTouching() const { return isTouching_; }
    engine::Vec2 touchPosition() const { return touch0LastPosition; }

    // Drags and pinches stop moving the camera until the current touch or press ends.
    void CancelCamera() { cameraControlEnabled = false; }
    static bool IsPointerOverUIObject();

    void start() override;
    void update() override;
    void lateUpdate() override;

protected:
    // The screen in pixels; a minimised window may report 0.
    virtual engine::Vec2 screenSize() const;

private:
    void UpdateTouches();
    void UpdateMouse();
    void HandleTap(engine::Vec2 position);
    void HandleSwipe(engine::Vec2 delta);
    void HandlePinch(engine::Vec2 centre, float oldDistance, float newDistance);
    void ClampToBounds();
    void moveBy(engine::Camera& c, engine::Vec2 offset);
    engine::Camera* camera();
    bool tapFits(engine::Vec2 endPosition) const;
    void reportView();

    bool isTouching_ = false;
    bool viewChanged_ = false;  // a gesture moved or zoomed the view since the last report
    std::string lastReport_;
};

}  // namespace game
