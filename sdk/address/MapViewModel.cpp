/*
 * Turns typed text into an autocomplete request and its JSON reply into suggestions, and resolves
 * a place id into a coordinate. Results are not returned to the caller but published: suggestions
 * through `addresses`, a coordinate through `resultLocation`, a failed look-up through `error`.
 * Both requests hold the view model weakly, so an answer that arrives after it is gone is dropped.
 */
#include "sdk/address/MapViewModel.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/address/FetchLocationViewModel.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Keys.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vorek {

namespace {
// Every byte outside the unreserved characters is escaped, so typed text stays one query value.
std::string encodeComponent(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned: a negative char would be invalid for isalnum and would give
    // a wrong table index. Each escaped byte becomes two hex digits, high half first: '&' is 0x26
    // and gives "%26", and a two-byte UTF-8 "é" gives "%C3%A9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> textAt(const platform::Json& object, const char* key) {
    auto it = object.find(key);
    // The type is checked before reading, so a number or a null under the key counts as missing.
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
} // namespace

MapViewModel::MapViewModel() : placesClient(platform::PlacesClient::shared()) {}

std::string MapViewModel::numberText(double value) {
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Zero needs its own test, as it lies below the 0.0001 limit yet is written plainly. The upper
    // limit is 2 to the power 53. So 30 becomes "30" and then "30.0", 31.25 stays as it is, and
    // 0.00005 becomes "5e-05". to_chars ignores the locale, so the decimal sign is always a point,
    // never a comma that would clash with the one between the coordinates.
    const bool plain = value == 0 || (magnitude >= 1e-4 && magnitude < 9007199254740992.0);
    auto [end, ec] = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                           : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (plain && text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string MapViewModel::autocompleteURL(const std::string& text, std::optional<double> latitude, std::optional<double> longitude) {
    // A missing coordinate is written as "0.0"; textFieldDidChange avoids that by searching only
    // once both are known.
    const std::string location = numberText(latitude.value_or(0)) + "," + numberText(longitude.value_or(0));
    return mapWebServicesRoot() + "maps/api/place/autocomplete/json?input=" + encodeComponent(text) +
           "&location=" + location + "&radius=500&sensor=true&language=en&key=" + encodeComponent(Keys::Google());
}

void MapViewModel::searchPlaceWithText(std::optional<double> latitude, std::optional<double> longitude, const std::string& text) {
    auto weak = weakAs<MapViewModel>();
    // This closure captures by reference and so counts on being run before send returns. The reply
    // handler outlives the call and captures only the weak pointer.
    hostRoute->send([&] {
        ApiManager::makeApiCall(autocompleteURL(text, latitude, longitude),
                                [weak](std::shared_ptr<const platform::Json> dictionary, std::optional<std::string>,
                                       std::shared_ptr<VorekError> failure) {
                                    auto self = weak.lock();
                                    if (!self || failure) return;
                                    self->addresses.setValue(self->getPlaces(dictionary.get()));
                                });
    });
}

MapViewModel::Suggestions MapViewModel::getPlaces(const platform::Json* response) {
    // A reply that is null or has no "predictions" array gives an empty list, which the caller
    // then publishes, clearing the earlier suggestions.
    Suggestions list;
    if (!response || !response->is_object()) return list;
    auto predictions = response->find("predictions");
    if (predictions == response->end() || !predictions->is_array()) return list;
    for (const auto& prediction : *predictions) {
        if (!prediction.is_object()) continue;
        auto model = std::make_shared<SearchAddressModel>();
        auto formatting = prediction.find("structured_formatting");
        // A prediction without this block still becomes a suggestion, only with its two texts
        // unset.
        if (formatting != prediction.end() && formatting->is_object()) {
            model->location_name = textAt(*formatting, "main_text");
            model->secondary_text = textAt(*formatting, "secondary_text");
        }
        model->place_id = textAt(prediction, "place_id");
        model->latitude = "";
        model->longitude = "";
        list.push_back(model);
    }
    return list;
}

void MapViewModel::getPlaceDataByPlaceID(const std::string& pPlaceID) {
    auto weak = weakAs<MapViewModel>();
    placesClient->lookUpPlaceID(pPlaceID, [weak](std::optional<platform::Place> place, std::optional<platform::NetError> failure) {
        auto self = weak.lock();
        if (!self) return;
        // Failure is checked first, so one answer never raises both events. An answer with neither
        // a failure nor a place publishes nothing.
        if (failure) {
            self->error.onNext(VorekError::make(rawValue(VorekSDKStatusCode::paramterMissing), failure->description, std::nullopt));
            return;
        }
        if (place) self->resultLocation.onNext(LocationModel{place->coordinate.latitude, place->coordinate.longitude});
    });
}

} // namespace vorek
