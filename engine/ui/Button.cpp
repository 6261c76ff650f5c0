/*
 * Connects clicks to handlers and the button's state to a graphic's tint. click() tests
 * clickable(), then fires onClick through runAsCallback. The tint link is held at both ends,
 * target_ here and tintedBy_ on the graphic, and Graphic::drawColor() follows it back to tint().
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UICallback.h"

namespace engine {

Action<>::Id Button::addListener(std::function<void(GameObject&)> fn) {
    return onClick.add([this, fn = std::move(fn)] { fn(gameObject()); });
}

Action<>::Id Button::addListener(const Object& owner, std::function<void(GameObject&)> fn) {
    return onClick.add(owner, [this, fn = std::move(fn)] { fn(gameObject()); });
}

bool Button::clickable() const { return interactable_ && isActiveAndEnabled() && !gameObject().isDestroyRequested(); }

bool Button::click() {
    if (!clickable()) return false;
    runAsCallback(*this, [this] { onClick.fire(); });
    return true;
}

Graphic* Button::targetGraphic() {
    // Once setTargetGraphic() has run, even with null, the object's own graphic is no longer
    // looked up.
    if (!targetSet_ && !target_) {
        if (auto* g = gameObject().getComponent<Graphic>()) {
            target_ = g;
            g->tintedBy_ = this;
        }
    }
    return target_.get();
}

void Button::setTargetGraphic(Graphic* g) {
    // The old graphic is released only if another button has not claimed it since.
    if (Graphic* old = target_.get(); old && old->tintedBy_ == this) old->tintedBy_.reset();
    target_ = g;
    targetSet_ = true;
    if (g) g->tintedBy_ = this;
}

Color Button::tint() const {
    if (!interactable_) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
