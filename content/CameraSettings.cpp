/*
 * Reads one named camera entry from a JSON file, checks it and copies its values onto a camera and
 * its controller. loadCameraSettings() fills a local copy, leaves the projection part to
 * readProjection(), and writes to the caller's struct only after the last check, so a failed load
 * changes nothing there but the error text. The two apply functions check nothing themselves and
 * pass on what they are given.
 */
#include "content/CameraSettings.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "screens/CameraController.h"
#include "state/JsonFile.h"

namespace content {

namespace {

// The projection and, when given (a perspective one needs both), the field of view and distance.
// `where` starts each message: "FILE: field 'ENTRY.".
bool readProjection(const nlohmann::json& o, CameraSettings& s, const std::string& where, std::string& error) {
    using Projection = engine::Camera::Projection;
    // The key is optional: without it the struct's default projection stays. A value of another
    // type matches neither word and fails like a misspelt one.
    if (auto p = o.find("projection"); p != o.end()) {
        if (*p == "orthographic") s.projection = Projection::Orthographic;
        else if (*p == "perspective") s.projection = Projection::Perspective;
        else {
            // `where` ends inside an open quote, which this text closes: field 'ENTRY.projection'
            // must be...
            error = where + "projection' must be \"orthographic\" or \"perspective\"";
            return false;
        }
    }
    const bool perspective = s.projection == Projection::Perspective;
    // Each row ties a key to its member, its limits and the wording of its range for the error
    // message.
    struct Value {
        const char* name;
        float* value;
        float min, max;
        const char* range;
    } values[] = {
        {"fieldOfView", &s.fieldOfView, game::CameraController::kMinFieldOfView,
         game::CameraController::kMaxFieldOfView, "from 0.1 to 179.9 degrees"},
        {"planeDistance", &s.planeDistance, 0, engine::Camera::kMaxSize, "above 0"},
    };
    for (const Value& v : values) {
        auto f = o.find(v.name);
        if (f == o.end()) {
            // An orthographic camera may leave these out, but a value that is given must still
            // pass the range check.
            if (!perspective) continue;
            error = where + v.name + "' is missing: a perspective camera needs it";
            return false;
        }
        // A value that is not a number becomes NaN, which fails every comparison and so ends in
        // the range message.
        double x = f->is_number() ? f->get<double>() : std::nan("");
        // A distance of 0 would put the camera on the field itself.
        bool inRange = x >= v.min && x <= v.max && (v.min > 0 || x > 0);
        // A minimum of 0 is exclusive: 0 passes x >= v.min but fails x > 0. A minimum above 0 is
        // itself allowed.
        if (!inRange) {
            error = where + v.name + "' must be a number " + v.range;
            return false;
        }
        *v.value = static_cast<float>(x);
    }
    return true;
}

}  // namespace

bool loadCameraSettings(CameraSettings& out, const std::string& path, const std::string& entry, std::string& error) {
    nlohmann::json doc;
    if (!game::readJsonObject(path, doc, error)) return false;
    auto it = doc.find(entry);
    if (it == doc.end() || !it->is_object()) {
        error = path + ": field '" + entry + "' is missing or not an object";
        return false;
    }
    const nlohmann::json& o = *it;
    CameraSettings s;
    // Gives null for an absent key, so callers must test the pointer before asking for the type.
    auto field = [&](const char* name) -> const nlohmann::json* {
        auto f = o.find(name);
        return f == o.end() ? nullptr : &*f;
    };
    // These keys have no fallback: the first one absent, of another type or not finite fails the
    // whole load.
    for (auto [name, value] :
         {std::pair{"maxDistanceForTap", &s.maxDistanceForTap}, std::pair{"maxDurationForTap", &s.maxDurationForTap},
          std::pair{"mouseScrollSpeed", &s.mouseScrollSpeed}, std::pair{"boundMinX", &s.boundMinX},
          std::pair{"boundMaxX", &s.boundMaxX}, std::pair{"boundMinY", &s.boundMinY},
          std::pair{"boundMaxY", &s.boundMaxY}}) {
        const nlohmann::json* f = field(name);
        if (!f || !f->is_number() || !std::isfinite(f->get<double>())) {
            error = path + ": field '" + entry + "." + name + "' is missing or not a number";
            return false;
        }
        *value = f->get<float>();
    }
    // Only JSON booleans pass; 1 or "true" in quotes is refused.
    for (auto [name, value] : {std::pair{"useMouse", &s.useMouse}, std::pair{"controlCamera", &s.controlCamera},
                               std::pair{"ignoreUI", &s.ignoreUI}, std::pair{"useBounds", &s.useBounds}}) {
        const nlohmann::json* f = field(name);
        if (!f || !f->is_boolean()) {
            error = path + ": field '" + entry + "." + name + "' is missing or not true/false";
            return false;
        }
        *value = f->get<bool>();
    }
    if (!(s.mouseScrollSpeed > 0)) {
        error = path + ": field '" + entry + ".mouseScrollSpeed' must be above 0";
        return false;
    }
    // Equal limits are refused too: -5 and 5 pass, 5 and 5 fail. This holds even when useBounds is
    // false.
    if (!(s.boundMaxX > s.boundMinX) || !(s.boundMaxY > s.boundMinY)) {
        error = path + ": the bounds of '" + entry + "' need each maximum above its minimum";
        return false;
    }
    // The prefix carries the file and entry names, so messages from the helper read like the ones
    // above.
    if (!readProjection(o, s, path + ": field '" + entry + ".", error)) return false;
    out = s;
    return true;
}

void applyCameraSettings(game::CameraController& c, const CameraSettings& s) {
    c.maxDistanceForTap = s.maxDistanceForTap;
    c.maxDurationForTap = s.maxDurationForTap;
    c.useMouse = s.useMouse;
    c.mouseScrollSpeed = s.mouseScrollSpeed;
    c.controlCamera = s.controlCamera;
    c.ignoreUI = s.ignoreUI;
    c.useBounds = s.useBounds;
    c.boundMinX = s.boundMinX;
    c.boundMaxX = s.boundMaxX;
    c.boundMinY = s.boundMinY;
    c.boundMaxY = s.boundMaxY;
}

// Field of view and distance are set for an orthographic camera as well; if the file left them
// out, they are the struct's defaults.
void applyCameraProjection(engine::Camera& camera, const CameraSettings& s) {
    camera.setProjection(s.projection);
    camera.setFieldOfView(s.fieldOfView);
    camera.setPlaneDistance(s.planeDistance);
}

}  // namespace content
