#pragma once
// Small builders for the battle screen's UI objects, in canvas units (1920 x 1080 reference).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

// Where a rectangle sits in its parent: one anchor point (min = max) or a stretched span.
struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 size{100, 100};
    engine::Vec2 position{0, 0};
    engine::Vec2 pivot{0.5f, 0.5f};
};
// A point anchor at (ax, ay) of the parent.
inline Place at(float ax, float ay, engine::Vec2 size, engine::Vec2 position = {0, 0}) {
    return {{ax, ay}, {ax, ay}, size, position, {0.5f, 0.5f}};
}
// Stretched over the whole parent, inset by `margin`.
inline Place fill(float margin = 0) { return {{0, 0}, {1, 1}, {-2 * margin, -2 * margin}, {0, 0}, {0.5f, 0.5f}}; }

engine::RectTransform* place(engine::GameObject* go, const Place& p);
engine::GameObject* node(const std::string& name, engine::Transform* parent, const Place& p);
engine::Image* image(const std::string& name, engine::Transform* parent, const Place& p, engine::Color color,
                     bool raycast = true);
engine::Text* text(const std::string& name, engine::Transform* parent, const Place& p, const std::string& s,
                   int fontSize, engine::Color color = engine::Color::white(),
                   engine::TextAlign align = engine::TextAlign::Center);
// An image with a button and a centred label child ("Label"), its state shown by a shade.
engine::Button* button(const std::string& name, engine::Transform* parent, const Place& p, const std::string& label,
                       engine::Color color, int fontSize = 30);
// An image with a button and nothing in it yet; give it its shade once its contents are in.
engine::Button* plainButton(const std::string& name, engine::Transform* parent, const Place& p, engine::Color color);
// A shade over everything the button holds, so far ("Shade", its last child): clear while it can be
// tapped, darker while held, darker still while switched off. A switched-off button thus looks
// dimmed as a whole, its label and picture too, and never shows what lies behind it.
void shadeState(engine::Button* b);

}  // namespace content::ui
