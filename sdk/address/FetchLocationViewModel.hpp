#pragma once
// The device's position for the address screens, one fix per request, and reverse geocoding of a
// coordinate into the parts of an address. The last fix is kept in the user defaults
// ("latitude", "longitude").
#include "platform/location/LocationManager.hpp"
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/address/LocationModel.hpp"
#include "sdk/address/PlacesModel.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/ui_base/Observable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class FetchLocationViewModel : public platform::Object, public platform::LocationManagerDelegate {
public:
    using PlaceCompletion = std::function<void(std::optional<PlacesModel>, std::shared_ptr<VorekError>)>;

    FetchLocationViewModel();

    /// The launch whose screen asks (the one current when it was made): its geocoding is that
    /// launch's, and the answer reaches no one once it was closed or replaced.
    std::shared_ptr<HostRoute> hostRoute = HostRoute::current();

    /// A localised failure text, set on every location failure.
    Observable<std::string> error{std::string()};
    /// One event per fix; other screens may publish a location picked on the map here too.
    const platform::PublishSubject<LocationModel> location;

    virtual std::shared_ptr<platform::LocationManager> locationManager() const { return locationManager_; }
    virtual void setLocationManager(std::shared_ptr<platform::LocationManager> manager) { locationManager_ = std::move(manager); }

    /// Starts one location request with a new manager; nothing happens with services off.
    virtual void getUserCurrentLocation();

    void didUpdateLocations(platform::LocationManager& manager, const std::vector<platform::Location>& locations) override;
    void didChangeAuthorization(platform::LocationManager& manager, platform::AuthorizationStatus status) override;
    void didFailWithError(platform::LocationManager& manager, const platform::LocationError& error) override;

    /// The address parts at a coordinate. Without both coordinates nothing is sent and the
    /// completion is not called; otherwise it runs once on the main queue with a place or an error.
    virtual void getPlaceDetail(std::optional<double> latitude, std::optional<double> longitude, PlaceCompletion completion);
    /// Reads a geocoding reply: the first result's components and its whole address line.
    virtual PlacesModel getPlaceDetail(const platform::Json* response);

    /// The URL of a reverse-geocoding request for a coordinate (six decimals each).
    static std::string geocodingURL(double latitude, double longitude);

private:
    std::shared_ptr<platform::LocationManager> locationManager_;
};

/// The root address of the map web services ("https://host/"): the configured one, else the
/// built-in default.
std::string mapWebServicesRoot();

} // namespace vorek
