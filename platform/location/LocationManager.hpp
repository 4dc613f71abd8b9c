#pragma once
// Device location. The device itself is `LocationSource`: whether location services are on, the
// app's permission, what a person answers when asked for it, and the fixes, all settable by
// tests and the host app. Location managers read it: a manager tells its delegate the current
// permission once the delegate is set, and again on every change; while updating it receives
// every fix the source delivers (the current one right after starting). Every call to a
// delegate runs on the main queue.
#include "platform/foundation/Date.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LocationManager;

enum class AuthorizationStatus { notDetermined = 0, restricted = 1, denied = 2, authorizedAlways = 3, authorizedWhenInUse = 4 };

struct Coordinate {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const Coordinate&) const = default;
};

struct Location {
    Coordinate coordinate;
    /// Metres; negative when the fix has no accuracy.
    double horizontalAccuracy = 5;
    Date timestamp;
    bool operator==(const Location&) const = default;
};

/// A failure of the location service.
struct LocationError {
    enum class Code { locationUnknown = 0, denied = 1, network = 2 };
    Code code = Code::locationUnknown;
    std::string description;
};

inline constexpr double LocationAccuracyBest = -1;
inline constexpr double DistanceFilterNone = -1;

class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void didUpdateLocations(LocationManager&, const std::vector<Location>& locations) { (void)locations; }
    virtual void didChangeAuthorization(LocationManager&, AuthorizationStatus status) { (void)status; }
    virtual void didFailWithError(LocationManager&, const LocationError& error) { (void)error; }
};

class LocationManager : public Object {
public:
    /// Whether location services are on for the device.
    static bool locationServicesEnabled();
    /// The app's permission.
    static AuthorizationStatus authorizationStatus();
    /// Made in a shared pointer: the source reaches its managers weakly.
    static std::shared_ptr<LocationManager> create();

    std::shared_ptr<LocationManagerDelegate> delegate() const { return delegate_.lock(); }
    /// Sets the delegate; it is told the current permission on the main queue.
    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate);
    double desiredAccuracy = LocationAccuracyBest;
    double distanceFilter = DistanceFilterNone;

    /// Asks the person for permission (when it is not determined yet); the answer comes as a
    /// change of authorisation.
    void requestAlwaysAuthorization();
    void requestWhenInUseAuthorization();
    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const { return updating_; }
    /// The last fix this manager received.
    const std::optional<Location>& location() const { return last_; }

private:
    friend class LocationSource;
    LocationManager() = default;
    void deliver(const std::vector<Location>& locations);
    void tellAuthorization(AuthorizationStatus status);
    void tellFailure(const LocationError& error);

    std::weak_ptr<LocationManagerDelegate> delegate_;
    /// What the delegate's calls run for: the work that set the delegate or asked for updates
    /// (the main queue's context), as a queued task runs for the work that queued it.
    std::shared_ptr<const void> context_;
    /// Tells the delegate, inside `context_`.
    void tell(const std::function<void(LocationManagerDelegate&)>& call);
    bool updating_ = false;
    std::optional<Location> last_;
};

/// The device's location service as tests and the host set it. A new run restores its first state:
/// services on, permission not determined, no answer and no fix.
class LocationSource {
public:
    static LocationSource& shared();

    bool servicesEnabled() const { return servicesEnabled_; }
    void setServicesEnabled(bool enabled);
    AuthorizationStatus authorizationStatus() const { return status_; }
    /// Changes the permission; every manager with a delegate is told.
    void setAuthorizationStatus(AuthorizationStatus status);
    /// What the person answers the next permission request with (none: the request stays unanswered).
    void setPermissionAnswer(std::optional<AuthorizationStatus> answer) { answer_ = answer; }
    /// The permission requests made so far, "always" or "whenInUse", oldest first.
    const std::vector<std::string>& authorizationRequests() const { return requests_; }

    /// The device's current position: given to a manager when it starts updating (none: no fix).
    void setCurrentLocation(std::optional<Location> location) { current_ = std::move(location); }
    const std::optional<Location>& currentLocation() const { return current_; }
    /// A new fix: it becomes current and every updating manager receives it.
    void deliver(const Location& location);
    /// Every updating manager fails with `error`.
    void fail(const LocationError& error);

private:
    friend class LocationManager;
    LocationSource() = default;
    void track(const std::shared_ptr<LocationManager>& manager);
    void request(const std::string& kind);
    std::vector<std::shared_ptr<LocationManager>> managers();

    bool servicesEnabled_ = true;
    AuthorizationStatus status_ = AuthorizationStatus::notDetermined;
    std::optional<AuthorizationStatus> answer_;
    std::vector<std::string> requests_;
    std::optional<Location> current_;
    std::vector<std::weak_ptr<LocationManager>> managers_;
};

} // namespace platform
