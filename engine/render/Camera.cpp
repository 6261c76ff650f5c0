/*
 * Turns camera settings into a view size and maps between screen pixels and world positions. The
 * conversions scale offsets from the screen's centre by units per pixel, which follow from
 * viewHalfHeight(). Pixel sizes are asked of the RenderSystem at each call, so no copy of them is
 * kept here.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::awake() { world().system<RenderSystem>().addCamera(this); }

void Camera::setOrthographicSize(float s) {
    // clamp() would let NaN through, and it would then spread to every conversion.
    if (std::isnan(s)) return;
    size_ = std::clamp(s, kMinSize, kMaxSize);
}

void Camera::setFieldOfView(float degrees) {
    if (std::isnan(degrees)) return;
    fieldOfView_ = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

void Camera::setPlaneDistance(float units) {
    // Written this way round, the test refuses NaN as well as zero and below; unitsPerPixelAt()
    // divides by this distance.
    if (!(units > 0)) return;
    distance_ = std::min(units, kMaxSize);
}

float Camera::viewHalfHeight() const {
    if (orthographic()) return size_;
    // Half the angle spans half the height: 60 degrees at distance 10 gives 10 * tan(30), about
    // 5.77, before the clamp.
    constexpr double kDegreesToRadians = 3.14159265358979323846 / 360;  // and halved
    double half = distance_ * std::tan(fieldOfView_ * kDegreesToRadians);
    return static_cast<float>(std::clamp(half, double{kMinSize}, double{kMaxSize}));
}

int Camera::pixelWidth() const { return world().system<RenderSystem>().viewWidth(); }
int Camera::pixelHeight() const { return world().system<RenderSystem>().viewHeight(); }

float Camera::unitsPerPixel() const { return 2 * viewHalfHeight() / static_cast<float>(pixelHeight()); }

float Camera::unitsPerPixelAt(float depth) const {
    if (orthographic()) return unitsPerPixel();
    // The view's height grows in step with the distance from the camera; behind it is nothing.
    return unitsPerPixel() * std::max(0.f, depth) / distance_;
}

Vec2 Camera::screenToWorld(Vec2 px) const {
    Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
    return transform().position() + (px - half) * unitsPerPixel();
}

Vec2 Camera::screenToWorldAt(Vec2 px, float depth) const {
    Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
    return transform().position() + (px - half) * unitsPerPixelAt(depth);
}

// The inverse of screenToWorld(): the camera's position lands on the centre of the screen.
Vec2 Camera::worldToScreen(Vec2 w) const {
    Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
    return half + (w - transform().position()) / unitsPerPixel();
}

Camera* Camera::main() {
    World* w = World::current();
    if (!w) return nullptr;
    auto* rs = w->findSystem<RenderSystem>();
    return rs ? rs->mainCamera() : nullptr;
}

// Null when no world is current, in which case the screen sizes below are 0.
static RenderSystem* renderSystem() {
    World* w = World::current();
    return w ? &w->system<RenderSystem>() : nullptr;
}

int Screen::width() {
    auto* rs = renderSystem();
    return rs ? rs->viewWidth() : 0;
}

int Screen::height() {
    auto* rs = renderSystem();
    return rs ? rs->viewHeight() : 0;
}

}  // namespace engine
