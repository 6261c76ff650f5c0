#pragma once
// Editor values of a scene camera and its CameraController, read from assets/data/camera.json.
#include <string>

#include "engine/render/Camera.h"

namespace game {
class CameraController;
}

namespace content {

struct CameraSettings {
    float maxDistanceForTap = 40;
    float maxDurationForTap = 0.4f;
    bool useMouse = true;
    float mouseScrollSpeed = 2;
    // Off until the file is read: a camera with unreadable values stays where the scene put it.
    bool controlCamera = false;
    bool ignoreUI = false;
    bool useBounds = false;
    float boundMinX = -150, boundMaxX = 150, boundMinY = -150, boundMaxY = 150;
    // "projection": "orthographic" (the default) or "perspective", which needs "fieldOfView"
    // (degrees, within the zoom's 0.1 to 179.9) and "planeDistance" (above 0).
    engine::Camera::Projection projection = engine::Camera::Projection::Orthographic;
    float fieldOfView = 60;
    float planeDistance = 10;
};

// Reads the object `entry` of the camera file; false with `error` naming the file and field. A
// wheel factor of 0 or less, bounds whose maximum is not above their minimum, an unknown
// projection, or a perspective one without a usable field of view and distance are refused.
bool loadCameraSettings(CameraSettings& out, const std::string& path, const std::string& entry, std::string& error);
void applyCameraSettings(game::CameraController& controller, const CameraSettings& settings);
// The projection and its values; the orthographic size stays the scene's.
void applyCameraProjection(engine::Camera& camera, const CameraSettings& settings);

}  // namespace content
