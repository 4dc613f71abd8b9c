/*
 * Asks the map provider for place predictions and place details and turns the JSON replies into
 * plain structs. Both requests go through MapWebService::get with a key held apart from the
 * MapServices key, while the root address is the one set in MapServices. Each callback checks the
 * error first, because the reply pointer is null whenever there is one.
 */
#include "platform/maps/PlacesClient.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/maps/MapWebService.hpp"
#include "platform/maps/ProviderKey.hpp"

#include <cstdio>

namespace platform {
namespace {
ProviderKey& placesKey() {
    static ProviderKey k("platform.PlacesClient");
    return k;
}

std::string coordinateText(Coordinate c) {
    char text[64];
    // Latitude first, six decimals, no space after the comma: 51.5 and -0.12 give
    // "51.500000,-0.120000".
    std::snprintf(text, sizeof text, "%.6f,%.6f", c.latitude, c.longitude);
    return text;
}

std::optional<Coordinate> coordinateOf(const Json& geometry) {
    // The contains checks matter: operator[] on a const Json must not be given a missing key.
    if (!geometry.is_object() || !geometry.contains("location")) return std::nullopt;
    const Json& location = geometry["location"];
    // Both halves must be JSON numbers, since get<double> throws on a text such as "51.5". One bad
    // half rejects the whole position.
    if (!location.is_object() || !location.contains("lat") || !location.contains("lng") || !location["lat"].is_number() ||
        !location["lng"].is_number())
        return std::nullopt;
    return Coordinate{location["lat"].get<double>(), location["lng"].get<double>()};
}
} // namespace

void PlacesClient::provideAPIKey(const std::string& value) {
    Console::addSecret(value);
    placesKey().set(value);
}

std::string PlacesClient::apiKey() { return placesKey().get(); }

std::shared_ptr<PlacesClient> PlacesClient::shared() {
    static const auto client = std::make_shared<PlacesClient>();
    return client;
}

void PlacesClient::autocomplete(const std::string& text, std::optional<Coordinate> bias, double radius,
                                std::function<void(std::vector<AutocompletePrediction>, std::optional<NetError>)> completion) {
    std::vector<std::pair<std::string, std::string>> query{{"input", text}};
    if (bias) {
        query.emplace_back("location", coordinateText(*bias));
        // The cast drops the fraction, so a radius of 1500.9 is sent as "1500". It goes out only
        // together with a bias.
        query.emplace_back("radius", std::to_string(static_cast<long>(radius)));
    }
    MapWebService::get("maps/api/place/autocomplete/json", query, apiKey(), [completion](const Json* reply, const std::optional<NetError>& error) {
        std::vector<AutocompletePrediction> out;
        if (error) return completion(out, error);
        auto it = reply->find("predictions");
        // A reply without a predictions array still counts as a success, with an empty list.
        if (it != reply->end() && it->is_array()) {
            for (const auto& p : *it) {
                // An entry that is not an object is skipped; one that merely lacks some texts is
                // kept with those fields empty.
                if (!p.is_object()) continue;
                AutocompletePrediction prediction;
                prediction.placeID = MapWebService::text(p, "place_id");
                if (auto f = p.find("structured_formatting"); f != p.end()) {
                    prediction.primaryText = MapWebService::text(*f, "main_text");
                    prediction.secondaryText = MapWebService::text(*f, "secondary_text");
                }
                out.push_back(std::move(prediction));
            }
        }
        completion(out, std::nullopt);
    });
}

void PlacesClient::lookUpPlaceID(const std::string& placeID, std::function<void(std::optional<Place>, std::optional<NetError>)> completion) {
    MapWebService::get("maps/api/place/details/json", {{"place_id", placeID}}, apiKey(), [completion, placeID](const Json* reply, const std::optional<NetError>& error) {
        if (error) return completion(std::nullopt, error);
        auto it = reply->find("result");
        std::optional<Coordinate> coordinate;
        if (it != reply->end() && it->is_object() && it->contains("geometry")) coordinate = coordinateOf((*it)["geometry"]);
        // A result without a usable position is reported as not found, even if it has a name and
        // an address.
        if (!coordinate) return completion(std::nullopt, NetError{MapErrorDomain, MapError::notFound, "no place with id " + placeID});
        // Having a coordinate proves that `it` points at a result object, so it can be
        // dereferenced here. The id is the one asked for, not one read from the reply.
        completion(Place{placeID, MapWebService::text(*it, "name"), MapWebService::text(*it, "formatted_address"), *coordinate}, std::nullopt);
    });
}

} // namespace platform
