#pragma once
// The camera of a side view. Orthographic (the default): sees orthographicSize world units above
// and below its object's position, and as far left and right as the view's aspect gives.
// Perspective: stands planeDistance units in front of the field's plane (z = 0, where everything
// is drawn) and sees there distance x tan(fieldOfView / 2) units above and below its position.
// Screen pixels: lower-left origin, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    enum class Projection { Orthographic, Perspective };

    // A view this wide or wider would overflow the pixel arithmetic; one this narrow shows nothing.
    static constexpr float kMinSize = 1e-4f, kMaxSize = 1e6f;
    // A field of view of 0 or 180 degrees has no picture.
    static constexpr float kMinFieldOfView = 1e-3f, kMaxFieldOfView = 179.999f;

    Projection projection() const { return projection_; }
    void setProjection(Projection p) { projection_ = p; }
    bool orthographic() const { return projection_ == Projection::Orthographic; }

    float orthographicSize() const { return size_; }
    // Half the view height in world units; kept within kMinSize and kMaxSize (NaN is ignored).
    void setOrthographicSize(float s);
    // Vertical, in degrees; kept within kMinFieldOfView and kMaxFieldOfView (NaN is ignored).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // From the camera to the field's plane, in world units; kept above 0.
    float planeDistance() const { return distance_; }
    void setPlaneDistance(float units);
    // Half the height the view shows on the field's plane, in world units.
    float viewHalfHeight() const;

    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    // View size in pixels (the render system's view).
    int pixelWidth() const;
    int pixelHeight() const;
    // World units per pixel on the field's plane.
    float unitsPerPixel() const;

    // The point of the field's plane under a pixel, and back.
    Vec2 screenToWorld(Vec2 px) const;
    Vec2 worldToScreen(Vec2 world) const;
    // The point under a pixel `depth` units in front of the camera. An orthographic view is the
    // same at every depth; a perspective one narrows toward the camera, down to its own position
    // at depth 0.
    Vec2 screenToWorldAt(Vec2 px, float depth) const;

    // The enabled, active camera tagged "MainCamera", else the first enabled, active camera, of the
    // current world (created first wins); null without one.
    static Camera* main();

    void awake() override;

private:
    // World units per pixel at `depth` in front of the camera.
    float unitsPerPixelAt(float depth) const;

    Projection projection_ = Projection::Orthographic;
    float size_ = 5;
    float fieldOfView_ = 60;
    float distance_ = 10;
    Color background_{0.19f, 0.30f, 0.47f, 1};
};

// View size in pixels, as the game asks for the screen's size.
struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
