#pragma once
// Editor values of a scene camera's CameraController, read from assets/data/camera.json.
#include <string>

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
};

// Reads the object `entry` of the camera file; false with `error` naming the file and field. A
// wheel factor of 0 or less, or bounds whose maximum is not above their minimum, are refused.
bool loadCameraSettings(CameraSettings& out, const std::string& path, const std::string& entry, std::string& error);
void applyCameraSettings(game::CameraController& controller, const CameraSettings& settings);

}  // namespace content
