/*
 * Reads touches or the mouse in update and turns them into start, end, tap, swipe and pinch
 * events, then moves or zooms the camera unless control is off or cancelled. Drags move the camera
 * through moveBy and zooms go through HandlePinch; both mark viewChanged_. lateUpdate clamps the
 * view to the bounds before it reports, so the printed line shows the final position. Touch and
 * mouse share the touch0 fields and isTouching_, which stays set from an accepted start to the end
 * of the gesture.
 */
#include "screens/CameraController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace game {

namespace {

using engine::Vec2;

// Compared with a squared length: 1e-10 stands for a move of 0.00001 pixel, so only a pointer that
// is practically still is dropped.
constexpr float kZeroDelta = 1e-10f;
// Room left between the view and the bounds, so the clamp never sits exactly on an edge.
constexpr float kBoundsMargin = 0.001f;

}  // namespace

bool CameraController::IsPointerOverUIObject() { return engine::UISystem::isPointerOverUI(); }

Vec2 CameraController::screenSize() const {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Fills an empty cam with the main camera on first need. ClampToBounds and reportView read cam
// directly, so with cam left empty they do nothing until a swipe or pinch has come through here.
engine::Camera* CameraController::camera() {
    if (!cam) cam = engine::Camera::main();
    return cam.get();
}

void CameraController::start() { canUseMouse = engine::Input::mousePresent(); }

void CameraController::update() {
    if (useMouse && canUseMouse) UpdateMouse();
    else UpdateTouches();
}

void CameraController::lateUpdate() {
    ClampToBounds();
    reportView();
}

// Both limits must hold: with the defaults, a 0.3 s press ending 30 pixels from its start is a
// tap, one ending 50 pixels away is not. Only the end point is measured, so a quick drag that
// returns to its start still counts.
bool CameraController::tapFits(Vec2 endPosition) const {
    float held = static_cast<float>(engine::Time::time()) - touch0StartTime;
    return held <= maxDurationForTap + engine::Time::kClockSlack &&
           Vec2::distance(endPosition, touch0StartPosition) <= maxDistanceForTap;
}

void CameraController::UpdateTouches() {
    int count = engine::Input::touchCount();
    if (count == 2) {
        engine::Touch a = engine::Input::getTouch(0), b = engine::Input::getTouch(1);
        if (a.phase == engine::TouchPhase::Ended || b.phase == engine::TouchPhase::Ended) return;
        // Holds back reportView until the fingers are gone, so a long pinch prints one line.
        isTouching_ = true;
        // Taking off each finger's delta gives its place before this move, so the two distances
        // are the pinch before and after it.
        float oldDistance = Vec2::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        float newDistance = Vec2::distance(a.position, b.position);
        if (oldDistance == newDistance) return;
        HandlePinch((a.position + b.position) * 0.5f, oldDistance, newDistance);
        return;
    }
    if (count == 1) {
        engine::Touch t = engine::Input::getTouch(0);
        switch (t.phase) {
        case engine::TouchPhase::Began:
            // With isTouching_ still false, the rest of this touch makes no swipe and no tap.
            if (!ignoreUI && IsPointerOverUIObject()) return;
            touch0StartPosition = touch0LastPosition = t.position;
            touch0StartTime = static_cast<float>(engine::Time::time());
            isTouching_ = true;
            onStartTouch.fire(t.position);
            return;
        case engine::TouchPhase::Moved:
            touch0LastPosition = t.position;
            if (t.deltaPosition.sqrLength() < kZeroDelta) return;
            if (isTouching_) HandleSwipe(t.deltaPosition);
            return;
        case engine::TouchPhase::Ended:
            // The tap comes before the end event, and isTouching_ drops after both.
            if (isTouching_ && tapFits(t.position)) HandleTap(t.position);
            onEndTouch.fire(t.position);
            isTouching_ = false;
            cameraControlEnabled = true;
            return;
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: return;
        }
        return;
    }
    // No finger, or more than two: a gesture still open is closed at the last known position, as
    // its end was not handled above.
    if (isTouching_) {
        onEndTouch.fire(touch0LastPosition);
        isTouching_ = false;
    }
    cameraControlEnabled = true;
}

void CameraController::UpdateMouse() {
    Vec2 mouse = engine::Input::mousePosition();
    if (engine::Input::getMouseButtonDown(0) && (ignoreUI || !IsPointerOverUIObject())) {
        touch0StartPosition = touch0LastPosition = mouse;
        touch0StartTime = static_cast<float>(engine::Time::time());
        isTouching_ = true;
        onStartTouch.fire(mouse);
    }
    // On the press frame touch0LastPosition is already the mouse position, so the delta is zero
    // and no swipe fires.
    if (engine::Input::getMouseButton(0) && isTouching_) {
        Vec2 delta = mouse - touch0LastPosition;
        touch0LastPosition = mouse;
        if (delta.sqrLength() >= kZeroDelta) HandleSwipe(delta);
    }
    if (engine::Input::getMouseButtonUp(0) && isTouching_) {
        if (tapFits(mouse)) HandleTap(mouse);
        onEndTouch.fire(mouse);
        isTouching_ = false;
        cameraControlEnabled = true;
    }
    float wheel = engine::Input::mouseScrollDelta().y;
    // The wheel acts as a pinch from distance 1: at speed 2 a step up goes from 1 to 2 and halves
    // the view, a step down goes from 1 to 0.5 and doubles it. Only the sign of the wheel counts.
    if (wheel != 0) HandlePinch(mouse, 1, wheel > 0 ? mouseScrollSpeed : 1 / mouseScrollSpeed);
}

void CameraController::HandleTap(Vec2 position) {
    if (onTap.empty()) return;
    if (!ignoreUI && IsPointerOverUIObject()) return;
    onTap.fire(position);
}

void CameraController::HandleSwipe(Vec2 delta) {
    onSwipe.fire(delta);
    if (!controlCamera || !cameraControlEnabled) return;
    engine::Camera* c = camera();
    if (!c) return;
    // Both points at depth 0: a perspective camera sees its own position there, so it pans nothing.
    Vec2 moved = c->screenToWorldAt(delta, 0) - c->screenToWorldAt({0, 0}, 0);
    // The camera goes against the drag, so the field follows the pointer.
    moveBy(*c, -moved);
}

void CameraController::moveBy(engine::Camera& c, Vec2 offset) {
    // A zero offset leaves viewChanged_ alone, so a drag that moved nothing prints nothing.
    if (offset == Vec2{}) return;
    // However far a pointer runs, the view's centre stays a number.
    Vec2 p = c.transform().position() + offset;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    c.transform().setPosition(p);
    viewChanged_ = true;
}

void CameraController::HandlePinch(Vec2 centre, float oldDistance, float newDistance) {
    onPinch.fire(oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled) return;
    engine::Camera* c = camera();
    if (!c) return;
    // Coincident fingers would make the view infinite.
    if (!(newDistance >= kMinPinchDistance) || !std::isfinite(oldDistance)) return;
    if (!c->orthographic()) {
        // For example, 60 degrees with the fingers going from 100 to 120 pixels apart becomes 50.
        c->setFieldOfView(std::clamp(c->fieldOfView() * oldDistance / newDistance, kMinFieldOfView, kMaxFieldOfView));
        viewChanged_ = true;
        return;
    }
    // The world point under the centre is taken before and after the resize, and the camera moves
    // by the difference to keep it in place: a point at x 10 that reads 6 after the zoom moves the
    // camera by 4.
    Vec2 before = c->screenToWorld(centre);
    c->setOrthographicSize(std::max(kMinViewSize, c->orthographicSize() * oldDistance / newDistance));
    Vec2 after = c->screenToWorld(centre);
    moveBy(*c, before - after);
    viewChanged_ = true;
}

void CameraController::ClampToBounds() {
    if (!controlCamera || !useBounds) return;
    engine::Camera* c = cam.get();
    if (!c || !c->orthographic()) return;
    Vec2 screen = screenSize();
    // A minimised window may have no size: nothing to fit.
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    float size = c->orthographicSize();
    // The view may be no taller or wider than the bounds. With the default 300 by 300 bounds on a
    // 1600 by 900 screen, the height allows 150 and the width 300 * 900 / 3200 = 84.375, so the
    // size ends just under 84.375.
    size = std::min(size, (boundMaxY - boundMinY) * 0.5f - kBoundsMargin);
    size = std::min(size, (boundMaxX - boundMinX) * screen.y / (2 * screen.x) - kBoundsMargin);
    c->setOrthographicSize(size);
    // Measured after the new size is set, since the world extent of the view depends on it.
    Vec2 half = c->screenToWorld(screen * 0.5f) - c->screenToWorld({0, 0});
    Vec2 p = c->transform().position();
    // std::clamp needs a low end no higher than its high end; the inner max ensures that when the
    // view leaves no room, and the view then rests on the lower edge.
    p.x = std::clamp(p.x, boundMinX + half.x, std::max(boundMinX + half.x, boundMaxX - half.x));
    p.y = std::clamp(p.y, boundMinY + half.y, std::max(boundMinY + half.y, boundMaxY - half.y));
    c->transform().setPosition(p);
}

void CameraController::reportView() {
    // One line a gesture: a drag or pinch reports once it ends, a wheel step at once.
    if (!viewChanged_ || isTouching_) return;
    viewChanged_ = false;
    engine::Camera* c = cam.get();
    if (!c) return;
    Vec2 p = c->transform().position();
    std::string line = engine::str("camera ", engine::events::oneDecimal(p.x), " ", engine::events::oneDecimal(p.y),
                                   " ", engine::events::oneDecimal(c->viewHalfHeight()));
    // A gesture that ends on the view last reported, such as a drag against a bound, adds no line.
    if (line == lastReport_) return;
    lastReport_ = line;
    engine::events::emit(line);
}

}  // namespace game
