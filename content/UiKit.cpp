/*
 * Builds UI objects in layers: node() creates an object and gives it its rectangle through
 * place(), image() and text() put one graphic on it, and the button builders stack on image(). In
 * button() the order counts: the label goes in before shadeState(), so that the shade comes after
 * it and covers it.
 */
#include "content/UiKit.h"

namespace content::ui {

engine::RectTransform* place(engine::GameObject* go, const Place& p) {
    auto* rt = go->getComponent<engine::RectTransform>();
    // An object that already has a rectangle keeps it, so it can be placed again.
    if (!rt) rt = go->addComponent<engine::RectTransform>();
    rt->setAnchorMin(p.anchorMin);
    rt->setAnchorMax(p.anchorMax);
    rt->setPivot(p.pivot);
    rt->setSizeDelta(p.size);
    rt->setAnchoredPosition(p.position);
    return rt;
}

engine::GameObject* node(const std::string& name, engine::Transform* parent, const Place& p) {
    engine::GameObject* go = engine::GameObject::create(name, parent);
    place(go, p);
    return go;
}

engine::Image* image(const std::string& name, engine::Transform* parent, const Place& p, engine::Color color,
                     bool raycast) {
    auto* img = node(name, parent, p)->addComponent<engine::Image>();
    img->setColor(color);
    img->setRaycastTarget(raycast);
    return img;
}

engine::Text* text(const std::string& name, engine::Transform* parent, const Place& p, const std::string& s,
                   int fontSize, engine::Color color, engine::TextAlign align) {
    auto* t = node(name, parent, p)->addComponent<engine::Text>();
    t->setText(s);
    t->setFontSize(fontSize);
    t->setColor(color);
    t->setAlignment(align);
    // A label that took raycasts would catch the taps meant for the button beneath it.
    t->setRaycastTarget(false);
    return t;
}

engine::Button* plainButton(const std::string& name, engine::Transform* parent, const Place& p, engine::Color color) {
    engine::Image* img = image(name, parent, p, color, true);
    auto* b = img->gameObject().addComponent<engine::Button>();
    b->setTargetGraphic(img);
    return b;
}

void shadeState(engine::Button* b) {
    engine::Image* shade = image("Shade", &b->transform(), fill(), engine::Color::black(), false);
    // The tint is the shade's whole alpha: the button's own colours stay as they are.
    b->normalColor = {1, 1, 1, 0};
    // Black at alpha 0.25 leaves three quarters of the brightness beneath; the 0.55 below leaves
    // 45 percent.
    b->pressedColor = {1, 1, 1, 0.25f};
    b->disabledColor = {1, 1, 1, 0.55f};
    b->setTargetGraphic(shade);
}

engine::Button* button(const std::string& name, engine::Transform* parent, const Place& p, const std::string& label,
                       engine::Color color, int fontSize) {
    engine::Button* b = plainButton(name, parent, p, color);
    // The inset of 6 on each side makes the label 12 units narrower and lower than its button; an
    // empty label adds no child.
    if (!label.empty()) text("Label", &b->transform(), fill(6), label, fontSize, engine::Color::white());
    shadeState(b);
    return b;
}

}  // namespace content::ui
