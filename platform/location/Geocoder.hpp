#pragma once
// A geocoder: turns a coordinate into the places at it (reverse geocoding) over the map
// provider's web services (platform/maps/MapServices: root address and key). Completions run once
// on the main queue; a coordinate with no place gives an empty list and no error.
#include "platform/location/LocationManager.hpp"
#include "platform/net/HttpTypes.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Placemark {
    Coordinate coordinate;
    std::optional<std::string> country;
    /// The first-level administrative area (a state, a governorate).
    std::optional<std::string> administrativeArea;
    /// The second-level administrative area (a city).
    std::optional<std::string> subAdministrativeArea;
    std::optional<std::string> locality;
    std::optional<std::string> subLocality;
    std::optional<std::string> thoroughfare;
    /// The whole address line.
    std::optional<std::string> formattedAddress;
};

class Geocoder {
public:
    void reverseGeocode(Coordinate coordinate, std::function<void(std::vector<Placemark>, std::optional<NetError>)> completion);
};

} // namespace platform
