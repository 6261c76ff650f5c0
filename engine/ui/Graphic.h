#pragma once
// Base of what a canvas draws (images, texts): a colour, and whether the pointer can hit it.
// Decorations turn raycastTarget off so that taps pass through them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Button;
class RectTransform;

// One quad of the screen pass, as the render system takes it.
using UIDrawCommand = RenderSystem::ScreenCommand;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The colour it is drawn with: its own colour times the tint of the button that shows its state.
    Color drawColor() const;

    // Appends what it draws over its laid-out rectangle, in screen pixels.
    virtual void draw(RectTransform& rt, std::vector<UIDrawCommand>& out) = 0;

protected:
    explicit Graphic(Color c = Color::white()) : color_(c) {}

private:
    friend class Button;
    Color color_;
    bool raycastTarget_ = true;
    Ref<Button> tintedBy_;
};

// The screen-pixel rectangle a laid-out rect is drawn into. The screen pass draws upright
// rectangles, so a turned rectangle is drawn at its centre and scaled size, unturned.
Rect drawRectOf(RectTransform& rt);

}  // namespace engine
