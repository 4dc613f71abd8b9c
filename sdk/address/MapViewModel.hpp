#pragma once
// The map screen's view model: place suggestions for typed text near the device's position, the
// coordinate of a picked suggestion, and the map's state (position and the place there).
#include "platform/maps/PlacesClient.hpp"
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/address/LocationModel.hpp"
#include "sdk/address/PlacesModel.hpp"
#include "sdk/address/SearchAddressModel.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class MapViewModel : public platform::Object {
public:
    using Suggestions = std::vector<std::shared_ptr<SearchAddressModel>>;

    MapViewModel();

    /// The launch whose screen asks (the one current when the map was made): its look-ups are that
    /// launch's, and their answers reach no one once it was closed or replaced.
    std::shared_ptr<HostRoute> hostRoute = HostRoute::current();

    /// Failures of the place look-up.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    /// The latest suggestions, in the reply's order.
    Observable<Suggestions> addresses{{}};
    const std::shared_ptr<platform::PlacesClient> placesClient;
    /// One event per successful look-up.
    const platform::PublishSubject<LocationModel> resultLocation;
    std::optional<LocationModel> location;
    std::optional<PlacesModel> currentPlace;
    std::optional<double> currentLatitude;
    std::optional<double> currentLongitude;

    /// Asks for suggestions for `text` near the position; a failed request keeps the last list.
    virtual void searchPlaceWithText(std::optional<double> latitude, std::optional<double> longitude, const std::string& text);
    /// Reads an autocomplete reply.
    virtual Suggestions getPlaces(const platform::Json* response);
    /// Looks the place up; its coordinate goes to `resultLocation`, a failure (code 203) to `error`.
    virtual void getPlaceDataByPlaceID(const std::string& pPlaceID);

    /// The URL of a search: the text as one escaped query value, the position as "lat,lng".
    static std::string autocompleteURL(const std::string& text, std::optional<double> latitude, std::optional<double> longitude);
    /// A number as the search writes it: shortest form, ".0" for whole numbers, exponent form below 0.0001.
    static std::string numberText(double value);
};

} // namespace vorek
