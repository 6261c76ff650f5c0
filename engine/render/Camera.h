#pragma once
// Orthographic camera: sees orthographicSize world units above and below its object's position,
// and as far left and right as the view's aspect gives. Screen pixels: lower-left origin, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    // A view this wide or wider would overflow the pixel arithmetic; one this narrow shows nothing.
    static constexpr float kMinSize = 1e-4f, kMaxSize = 1e6f;

    float orthographicSize() const { return size_; }
    // Half the view height in world units; kept within kMinSize and kMaxSize (NaN is ignored).
    void setOrthographicSize(float s);
    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    // View size in pixels (the render system's view).
    int pixelWidth() const;
    int pixelHeight() const;
    // World units per pixel.
    float unitsPerPixel() const;

    Vec2 screenToWorld(Vec2 px) const;
    Vec2 worldToScreen(Vec2 world) const;

    // The enabled, active camera tagged "MainCamera", else the first enabled, active camera, of the
    // current world (created first wins); null without one.
    static Camera* main();

    void awake() override;

private:
    float size_ = 5;
    Color background_{0.19f, 0.30f, 0.47f, 1};
};

// View size in pixels, as the game asks for the screen's size.
struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
