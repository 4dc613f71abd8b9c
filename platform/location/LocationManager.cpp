/*
 * Connects location managers to the one simulated device, `LocationSource`. The source holds
 * permission, the current fix and weak references to managers; each manager holds its delegate and
 * whether it is updating. Setting a delegate, starting and permission changes reach the delegate
 * through tasks on the main queue, which look the manager up again and do nothing if it is gone.
 * Fixes and failures pushed into the source are passed on within the call itself.
 */
#include "platform/location/LocationManager.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/QueueContext.hpp"
#include "platform/foundation/RunReset.hpp"

#include <algorithm>

namespace platform {

bool LocationManager::locationServicesEnabled() { return LocationSource::shared().servicesEnabled(); }

AuthorizationStatus LocationManager::authorizationStatus() { return LocationSource::shared().authorizationStatus(); }

// The constructor is private, so `make_shared` cannot be used here. Tracking is what lets fixes
// and permission changes reach the manager.
std::shared_ptr<LocationManager> LocationManager::create() {
    std::shared_ptr<LocationManager> manager(new LocationManager());
    LocationSource::shared().track(manager);
    return manager;
}

void LocationManager::setDelegate(std::weak_ptr<LocationManagerDelegate> delegate) {
    delegate_ = std::move(delegate);
    // An expired or empty pointer just clears the delegate. Otherwise the permission is read when
    // the queued task runs, so a change made in between is the one reported.
    if (delegate_.expired()) return;
    if (auto context = QueueContext::capture()) context_ = std::move(context);
    MainQueue::shared().async([weak = weakAs<LocationManager>()] {
        if (auto self = weak.lock()) self->tellAuthorization(LocationSource::shared().authorizationStatus());
    });
}

void LocationManager::requestAlwaysAuthorization() { LocationSource::shared().request("always"); }

void LocationManager::requestWhenInUseAuthorization() { LocationSource::shared().request("whenInUse"); }

void LocationManager::startUpdatingLocation() {
    // A repeated start does nothing, so the current fix is not sent again.
    if (updating_) return;
    updating_ = true;
    if (auto context = QueueContext::capture()) context_ = std::move(context);
    MainQueue::shared().async([weak = weakAs<LocationManager>()] {
        auto self = weak.lock();
        auto& source = LocationSource::shared();
        // State is checked again here because `stopUpdatingLocation` may have run since the task
        // was queued.
        if (!self || !self->updating_ || !source.servicesEnabled()) return;
        auto status = source.authorizationStatus();
        if (status == AuthorizationStatus::denied || status == AuthorizationStatus::restricted) {
            // `updating_` stays true after this failure, so a later grant of permission still
            // brings fixes without a new start.
            self->tellFailure(LocationError{LocationError::Code::denied, "location permission denied"});
            return;
        }
        if (status == AuthorizationStatus::notDetermined) return;  // fixes come once permission is given
        if (auto current = source.currentLocation()) self->deliver({*current});
    });
}

void LocationManager::stopUpdatingLocation() { updating_ = false; }

void LocationManager::deliver(const std::vector<Location>& locations) {
    if (!updating_ || locations.empty()) return;
    // Stored before the delegate is told, so `location()` already gives the new fix inside the
    // callback.
    last_ = locations.back();
    tell([&](LocationManagerDelegate& d) { d.didUpdateLocations(*this, locations); });
}

void LocationManager::tellAuthorization(AuthorizationStatus status) {
    tell([&](LocationManagerDelegate& d) { d.didChangeAuthorization(*this, status); });
}

void LocationManager::tellFailure(const LocationError& error) {
    tell([&](LocationManagerDelegate& d) { d.didFailWithError(*this, error); });
}

void LocationManager::tell(const std::function<void(LocationManagerDelegate&)>& call) {
    // The strong pointer keeps the delegate alive for the whole call, even if its owner drops it
    // meanwhile.
    auto d = delegate();
    if (!d) return;
    if (!context_) return call(*d);
    QueueContext::run(context_, [&] { call(*d); });
}

LocationSource& LocationSource::shared() {
    static LocationSource source;
    static const bool hooked = [] {
        // The static's initialiser registers the hook just once. A reset assigns over the same
        // object, so references from `shared()` remain valid, but the list of tracked managers is
        // emptied too.
        RunReset::registerHook("platform.location.LocationSource", [] { source = LocationSource(); });
        return true;
    }();
    (void)hooked;
    return source;
}

void LocationSource::track(const std::shared_ptr<LocationManager>& manager) {
    // Dropping expired entries at each addition keeps the list from growing with managers long
    // gone.
    managers_.erase(std::remove_if(managers_.begin(), managers_.end(), [](const auto& w) { return w.expired(); }), managers_.end());
    managers_.push_back(manager);
}

// Hands out a separate list of strong pointers, so a delegate that creates a manager during a loop
// cannot invalidate the iteration, and the managers live until it ends.
std::vector<std::shared_ptr<LocationManager>> LocationSource::managers() {
    std::vector<std::shared_ptr<LocationManager>> out;
    for (auto& w : managers_) {
        if (auto m = w.lock()) out.push_back(m);
    }
    return out;
}

void LocationSource::setServicesEnabled(bool enabled) { servicesEnabled_ = enabled; }

void LocationSource::setAuthorizationStatus(AuthorizationStatus status) {
    if (status == status_) return;
    status_ = status;
    for (auto& m : managers()) {
        // The status is captured by value: two quick changes are told as two separate values, in
        // order.
        MainQueue::shared().async([weak = std::weak_ptr(m), status] {
            auto self = weak.lock();
            if (!self) return;
            // Read before the delegate is told, because its callback may call
            // `startUpdatingLocation`, which queues its own delivery; without this the current fix
            // would arrive twice. The second look at `updating_` covers a callback that stops
            // updates.
            const bool waiting = self->updating_;
            self->tellAuthorization(status);
            // A manager that was asked to update while waiting for permission starts now.
            if (waiting && self->updating_ && LocationSource::shared().servicesEnabled() && (status == AuthorizationStatus::authorizedAlways || status == AuthorizationStatus::authorizedWhenInUse)) {
                if (auto current = LocationSource::shared().currentLocation()) self->deliver({*current});
            }
        });
    }
}

void LocationSource::request(const std::string& kind) {
    // Every request is recorded, but only an undetermined permission with an answer set leads to a
    // change. After a denial, a second request is logged and nothing else happens.
    requests_.push_back(kind);
    if (status_ != AuthorizationStatus::notDetermined || !answer_) return;
    auto answer = *answer_;
    MainQueue::shared().async([answer] { LocationSource::shared().setAuthorizationStatus(answer); });
}

void LocationSource::deliver(const Location& location) {
    // Kept even when services are off or permission is missing, so a waiting manager can receive
    // this fix once permission is given.
    current_ = location;
    if (!servicesEnabled_ || (status_ != AuthorizationStatus::authorizedAlways && status_ != AuthorizationStatus::authorizedWhenInUse))
        return;
    for (auto& m : managers()) m->deliver({location});
}

void LocationSource::fail(const LocationError& error) {
    for (auto& m : managers()) {
        // The updating check is made here because `tellFailure` has none, unlike the manager's
        // `deliver`, which ignores fixes while stopped.
        if (m->isUpdatingLocation()) m->tellFailure(error);
    }
}

} // namespace platform
