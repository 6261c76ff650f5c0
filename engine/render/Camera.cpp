#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::awake() { world().system<RenderSystem>().addCamera(this); }

void Camera::setOrthographicSize(float s) {
    if (std::isnan(s)) return;
    size_ = std::clamp(s, kMinSize, kMaxSize);
}

int Camera::pixelWidth() const { return world().system<RenderSystem>().viewWidth(); }
int Camera::pixelHeight() const { return world().system<RenderSystem>().viewHeight(); }

float Camera::unitsPerPixel() const { return 2 * size_ / static_cast<float>(pixelHeight()); }

Vec2 Camera::screenToWorld(Vec2 px) const {
    Vec2 half{pixelWidth() * 0.5f, pixelHeight() * 0.5f};
    return transform().position() + (px - half) * unitsPerPixel();
}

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
