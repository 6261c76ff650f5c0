/*
 * Fits a root canvas to the window and keeps canvases listed in the UISystem. scaleFactor() turns
 * the screen size into pixels per canvas unit; size() and localRect() derive the layout area from
 * it, and fitToScreen() writes it to the transform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas* Canvas::overlay() {
    World* w = World::current();
    return w ? w->system<UISystem>().overlay() : nullptr;
}

float Canvas::scaleFactor() const {
    Vec2 screen = UISystem::screenSize(world());
    // A screen without area has no usable logarithm, and a scale of 1 also keeps size() from
    // dividing by 0.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Geometric mean of the width and height ratios: a wider or taller window keeps its middle.
    float lw = std::log2(screen.x / kReferenceResolution.x);
    float lh = std::log2(screen.y / kReferenceResolution.y);
    // At 3840x1080 the logs are 1 and 0, giving 2^0.5, about 1.41; at 3840x2160 both are 1, giving
    // 2.
    return std::exp2((lw + lh) * 0.5f);
}

Vec2 Canvas::size() const { return UISystem::screenSize(world()) / scaleFactor(); }

Rect Canvas::localRect() const {
    Vec2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

void Canvas::setSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    RectTransform::touchLayout();
}

void Canvas::fitToScreen() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    Vec2 centre = UISystem::screenSize(world()) * 0.5f;
    float s = scaleFactor();
    // Each value is written only when it differs, so repeated calls on an unchanged screen leave
    // the transform alone.
    if (t.localPosition() != centre) t.setLocalPosition(centre);
    if (t.localScale() != Vec2{s, s}) t.setLocalScale({s, s});
    if (t.localEulerAngles() != Vec3{}) t.setLocalEulerAngles({});
}

void Canvas::awake() {
    world().system<UISystem>().addCanvas(*this);
    fitToScreen();
}

void Canvas::onDestroy() {
    if (auto* ui = world().findSystem<UISystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
