#pragma once
// A map view: a camera (latitude, longitude, zoom) set at once or animated to, the device's own
// position drawn or not, the my-location and compass buttons and gestures switched in its
// settings, a style read from a JSON file, and markers. Headless: nothing is drawn; inspect renders
// the camera, the flags and the markers.
#include "platform/location/LocationManager.hpp"
#include "platform/uikit/Image.hpp"
#include "platform/uikit/View.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct CameraPosition {
    Coordinate target;
    float zoom = 0;
    static CameraPosition camera(double latitude, double longitude, float zoom) { return CameraPosition{{latitude, longitude}, zoom}; }
    bool operator==(const CameraPosition&) const = default;
};

/// A map style: a JSON array of styling rules, kept as read.
class MapStyle {
public:
    /// The style in the file at `path`; null when the file cannot be read or holds no array of rules.
    static std::shared_ptr<MapStyle> withContentsOfFile(const std::string& path, std::string* error = nullptr);
    /// The style in `json` text; null when it is no array of rules.
    static std::shared_ptr<MapStyle> withJSONString(const std::string& json, std::string* error = nullptr);
    const std::string& json() const { return json_; }
    std::size_t ruleCount() const { return rules_; }

private:
    std::string json_;
    std::size_t rules_ = 0;
};

struct MapSettings {
    bool myLocationButton = false;
    bool compassButton = false;
    bool scrollGestures = true;
    bool zoomGestures = true;
    bool tiltGestures = true;
    bool rotateGestures = true;
};

class Marker : public Object {
public:
    Coordinate position;
    std::optional<std::string> title;
    std::optional<std::string> snippet;
    std::shared_ptr<Image> icon;
};

class MapView : public View {
public:
    static constexpr double animationDuration = 0.3;
    using View::View;

    CameraPosition camera() const { return camera_; }
    /// Moves the camera at once.
    void setCamera(CameraPosition camera) { camera_ = camera; }
    /// Moves the camera in an animation: the camera is the new one at once; the move counts as
    /// animated (see `animatedMoves`).
    void animateToCameraPosition(CameraPosition camera);
    /// How many animated camera moves there were.
    int animatedMoves() const { return animatedMoves_; }

    bool myLocationEnabled = false;
    MapSettings settings;
    std::shared_ptr<MapStyle> mapStyle;

    void addMarker(const std::shared_ptr<Marker>& marker);
    void removeMarker(const std::shared_ptr<Marker>& marker);
    void clear() { markers_.clear(); }
    const std::vector<std::shared_ptr<Marker>>& markers() const { return markers_; }

private:
    CameraPosition camera_;
    int animatedMoves_ = 0;
    std::vector<std::shared_ptr<Marker>> markers_;
};

} // namespace platform
