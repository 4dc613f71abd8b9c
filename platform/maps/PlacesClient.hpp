#pragma once
// Place search over the map provider's web services: autocomplete predictions for a text, biased
// towards a position, and the look-up of a place by its id. Completions run once on the main queue.
#include "platform/location/LocationManager.hpp"
#include "platform/net/HttpTypes.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AutocompletePrediction {
    std::string placeID;
    std::string primaryText;
    std::string secondaryText;
};

struct Place {
    std::string placeID;
    std::string name;
    std::string formattedAddress;
    Coordinate coordinate;
};

class PlacesClient {
public:
    static void provideAPIKey(const std::string& key);
    /// The key given last; empty until one is given.
    static std::string apiKey();
    static std::shared_ptr<PlacesClient> shared();

    /// Predictions for `text` near `bias` (within `radius` metres), in the service's order.
    void autocomplete(const std::string& text, std::optional<Coordinate> bias, double radius,
                      std::function<void(std::vector<AutocompletePrediction>, std::optional<NetError>)> completion);
    /// The place with `placeID`: a place, or an error (an unknown id is an error).
    void lookUpPlaceID(const std::string& placeID, std::function<void(std::optional<Place>, std::optional<NetError>)> completion);
};

} // namespace platform
