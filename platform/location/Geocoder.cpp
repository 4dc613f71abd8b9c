/*
 * Asks the map web service for the places at a coordinate and turns its JSON reply into
 * placemarks. `reverseGeocode` sends the request and walks the results, and `placemarkOf` reads
 * each one. Parts that are absent or of the wrong type are skipped, so an incomplete reply still
 * gives whatever could be read.
 */
#include "platform/location/Geocoder.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/maps/MapWebService.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// The asked coordinate stands in unless the result has both `lat` and `lng` as numbers; a
// half-filled location is not mixed with it.
Placemark placemarkOf(const Json& result, Coordinate asked) {
    Placemark p;
    p.coordinate = asked;
    if (auto g = result.find("geometry"); g != result.end() && g->is_object()) {
        if (auto l = g->find("location"); l != g->end() && l->is_object() && l->contains("lat") && (*l)["lat"].is_number() &&
                                          l->contains("lng") && (*l)["lng"].is_number())
            p.coordinate = Coordinate{(*l)["lat"].get<double>(), (*l)["lng"].get<double>()};
    }
    if (auto f = MapWebService::text(result, "formatted_address"); !f.empty()) p.formattedAddress = f;
    auto components = result.find("address_components");
    if (components == result.end() || !components->is_array()) return p;
    for (const auto& c : *components) {
        if (!c.is_object()) continue;
        auto types = c.find("types");
        if (types == c.end() || !types->is_array()) continue;
        std::string name = MapWebService::text(c, "long_name");
        // A component may carry several types, so the tests below are independent: one typed both
        // `country` and `locality` fills both fields. When two components share a type, the later
        // one wins.
        auto has = [&](const char* type) { return std::find(types->begin(), types->end(), Json(type)) != types->end(); };
        if (has("country")) p.country = name;
        if (has("administrative_area_level_1")) p.administrativeArea = name;
        if (has("administrative_area_level_2")) p.subAdministrativeArea = name;
        if (has("locality")) p.locality = name;
        if (has("sublocality_level_1")) p.subLocality = name;
        if (has("route")) p.thoroughfare = name;
    }
    return p;
}

} // namespace

void Geocoder::reverseGeocode(Coordinate coordinate, std::function<void(std::vector<Placemark>, std::optional<NetError>)> completion) {
    char latlng[64];
    // Six decimals, so 30.0444196 is sent as 30.044420. A coordinate in the normal range takes at
    // most 22 characters.
    std::snprintf(latlng, sizeof latlng, "%.6f,%.6f", coordinate.latitude, coordinate.longitude);
    MapWebService::get("maps/api/geocode/json", {{"latlng", latlng}}, MapServices::apiKey(),
                       [completion, coordinate](const Json* reply, const std::optional<NetError>& error) {
                           std::vector<Placemark> out;
                           // Must come before `reply` is read, since the pointer is used without a
                           // null check. On an error the completion gets an empty list.
                           if (error) return completion(out, error);
                           auto results = reply->find("results");
                           if (results != reply->end() && results->is_array()) {
                               for (const auto& r : *results) {
                                   if (r.is_object()) out.push_back(placemarkOf(r, coordinate));
                               }
                           }
                           completion(out, std::nullopt);
                       });
}

} // namespace platform
