/*
 * Builds map styles from JSON text and keeps a map view's camera and marker list. Loading from a
 * file only reads the bytes and hands them to the text parser, so both ways accept the same
 * content. A style object is made only after the whole text has passed the checks, so a failure
 * gives null and never a half-filled style.
 */
#include "platform/maps/MapView.hpp"

#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/JsonCoding.hpp"

#include <algorithm>

namespace platform {

std::shared_ptr<MapStyle> MapStyle::withJSONString(const std::string& json, std::string* error) {
    Json parsed = coding::parseJson(json);
    if (parsed.is_discarded() || !parsed.is_array()) {
        if (error) *error = "the style is not a JSON array of rules";
        return nullptr;
    }
    for (const auto& rule : parsed) {
        if (!rule.is_object()) {
            if (error) *error = "a style rule is not an object";
            return nullptr;
        }
    }
    auto style = std::make_shared<MapStyle>();
    style->json_ = json;
    style->rules_ = parsed.size();
    return style;
}

std::shared_ptr<MapStyle> MapStyle::withContentsOfFile(const std::string& path, std::string* error) {
    auto text = readFileBytes(path);
    if (!text) {
        if (error) *error = "the style file cannot be read";
        return nullptr;
    }
    return withJSONString(*text, error);
}

void MapView::animateToCameraPosition(CameraPosition camera) {
    ++animatedMoves_;
    View::animate(animationDuration, [this, camera] { camera_ = camera; });
}

void MapView::addMarker(const std::shared_ptr<Marker>& marker) {
    // The pointer decides, not the content: one marker added twice is kept once, while two markers
    // with equal fields both stay. Null is ignored.
    if (marker && std::find(markers_.begin(), markers_.end(), marker) == markers_.end()) markers_.push_back(marker);
}

void MapView::removeMarker(const std::shared_ptr<Marker>& marker) {
    markers_.erase(std::remove(markers_.begin(), markers_.end(), marker), markers_.end());
}

} // namespace platform
