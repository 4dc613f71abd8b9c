/*
 * Finds the device's position and turns coordinates into the parts of an address. A position
 * request creates a location manager with this object as its delegate; a fix stops the manager, is
 * saved in the user defaults and is published on location, while a failure sets error. Reverse
 * geocoding is a separate path that builds a URL, sends the request through hostRoute and reads
 * the JSON reply into a PlacesModel. It does not use the saved fix: the caller passes the
 * coordinates in.
 */
#include "sdk/address/FetchLocationViewModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/maps/MapServices.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/DictionaryAccessors.hpp"
#include "sdk/core/Keys.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"

#include <algorithm>
#include <cstdio>

namespace vorek {

std::string mapWebServicesRoot() {
    auto configured = platform::MapServices::baseURL();
    // Callers append paths directly, so the root has to end in exactly one added or existing
    // slash: "host" becomes "host/" and "host/" stays as it is.
    if (!configured.empty()) return configured.back() == '/' ? configured : configured + "/";
    const auto& format = GoogleAPIs::geoCode;
    // Keeps what stands before "maps/api/" in the built-in format. Without that marker find
    // returns npos, and substr would then give back the whole format.
    return format.substr(0, format.find("maps/api/"));
}

FetchLocationViewModel::FetchLocationViewModel() : locationManager_(platform::LocationManager::create()) {}

void FetchLocationViewModel::getUserCurrentLocation() {
    if (!platform::LocationManager::locationServicesEnabled()) return;
    auto manager = platform::LocationManager::create();
    setLocationManager(manager);
    // The delegate is passed weakly because this object owns the manager; a strong reference back
    // would keep both alive.
    manager->setDelegate(std::weak_ptr<platform::LocationManagerDelegate>(sharedAs<FetchLocationViewModel>()));
    manager->desiredAccuracy = platform::LocationAccuracyBest;
    manager->distanceFilter = 70.0;
    auto status = platform::LocationManager::authorizationStatus();
    // Updates start here only if permission has already been given. In the other cases the start
    // is left to didChangeAuthorization.
    if (status == platform::AuthorizationStatus::authorizedAlways ||
        status == platform::AuthorizationStatus::authorizedWhenInUse)
        manager->startUpdatingLocation();
}

void FetchLocationViewModel::didUpdateLocations(platform::LocationManager&, const std::vector<platform::Location>& locations) {
    // The manager is stopped before the empty check, so a single callback ends the request even
    // when it brings no position; in that case nothing is saved or published.
    if (auto manager = locationManager()) manager->stopUpdatingLocation();
    if (locations.empty()) return;
    auto coordinate = locations.back().coordinate;
    auto& defaults = platform::UserDefaults::standard();
    // The defaults are written before the event goes out, so an observer that reads them already
    // finds the new fix.
    defaults.set("latitude", coordinate.latitude);
    defaults.set("longitude", coordinate.longitude);
    location.onNext(LocationModel{coordinate.latitude, coordinate.longitude});
}

void FetchLocationViewModel::didChangeAuthorization(platform::LocationManager&, platform::AuthorizationStatus status) {
    auto manager = locationManager();
    if (!manager) return;
    // An undecided status leads to the permission question and a granted one starts the updates.
    // Any other status, such as a refusal, does nothing here and leaves error unchanged.
    switch (status) {
    case platform::AuthorizationStatus::notDetermined: manager->requestAlwaysAuthorization(); break;
    case platform::AuthorizationStatus::authorizedAlways:
    case platform::AuthorizationStatus::authorizedWhenInUse: manager->startUpdatingLocation(); break;
    default: break;
    }
}

void FetchLocationViewModel::didFailWithError(platform::LocationManager&, const platform::LocationError&) {
    error.setValue(Localized::getString("Location Permissions Denied"));
}

std::string FetchLocationViewModel::geocodingURL(double latitude, double longitude) {
    // For example, 1.5 and -2 give "1.500000,-2.000000". The longest text for a valid coordinate,
    // "-90.000000,-180.000000", has 22 characters and fits the buffer; snprintf would cut off
    // anything too long.
    char coordinates[96];
    std::snprintf(coordinates, sizeof coordinates, "%f,%f", latitude, longitude);
    return mapWebServicesRoot() + "maps/api/geocode/json?latlng=" + coordinates + "&key=" + Keys::Google();
}

void FetchLocationViewModel::getPlaceDetail(std::optional<double> latitude, std::optional<double> longitude,
                                            PlaceCompletion completion) {
    if (!latitude || !longitude) return;
    auto weak = weakAs<FetchLocationViewModel>();
    hostRoute->send([&] {
        ApiManager::makeApiCall(geocodingURL(*latitude, *longitude),
                                [weak, completion](std::shared_ptr<const platform::Json> dictionary,
                                                   std::optional<std::string>, std::shared_ptr<VorekError> failure) {
                                    if (!completion) return;
                                    // A failure is passed on even when this object is gone,
                                    // because only reading a good reply needs it. A good reply
                                    // that arrives after that is dropped without a call.
                                    if (failure) return completion(std::nullopt, failure);
                                    auto self = weak.lock();
                                    if (!self) return;
                                    completion(self->getPlaceDetail(dictionary.get()), nullptr);
                                });
    });
}

// A missing or wrongly typed part of the reply is skipped and its fields stay as PlacesModel sets
// them. A reply without results therefore gives an unfilled place, which the caller receives with
// a null error.
PlacesModel FetchLocationViewModel::getPlaceDetail(const platform::Json* response) {
    PlacesModel place;
    if (!response || !response->is_object()) return place;
    auto results = response->find("results");
    if (results == response->end() || !results->is_array() || results->empty()) return place;
    const auto& first = results->front();
    if (first.is_object()) {
        auto components = first.find("address_components");
        if (components != first.end() && components->is_array()) {
            for (const auto& component : *components) {
                static const platform::Json empty = platform::Json::object();
                // A component that is not an object is read as an empty one, so the lookups below
                // still work and none of the types match.
                const auto& object = component.is_object() ? component : empty;
                auto types = object.find("types");
                auto has = [&](const char* type) {
                    return types != object.end() && types->is_array() &&
                           std::find(types->begin(), types->end(), platform::Json(type)) != types->end();
                };
                auto name = [&] { return objectForKeyAsString(object, "long_name"); };
                // These are separate tests, so one component can fill several fields, and a later
                // component of the same type replaces an earlier one. A component with the types
                // "country" and "political" and the long name "France" sets only country.
                if (has("country")) place.country = name();
                if (has("administrative_area_level_1")) place.state = name();
                if (has("administrative_area_level_2")) place.city = name();
                if (has("sublocality_level_1")) place.area = name();
            }
        }
        auto address = first.find("formatted_address");
        // street takes the whole address line, not just a street name, and is filled even when the
        // components are missing.
        if (address != first.end() && address->is_string()) place.street = address->get<std::string>();
    }
    return place;
}

} // namespace vorek
