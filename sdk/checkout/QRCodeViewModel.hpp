#pragma once
// The QR screen's state: the wallet charge's response, the wallet apps of the bundle's list that
// the device can open, and the app the customer picked.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/checkout/AppID.hpp"
#include "sdk/checkout/ChargeResultViewModel.hpp"

#include <optional>
#include <vector>

namespace vorek {

class QRCodeViewModel : public ChargeResultViewModel {
public:
    /// The installed wallet apps, in the list's order.
    Observable<std::vector<AppID>> installedApps{std::vector<AppID>{}};
    /// The screen publishes the customer's pick here.
    platform::PublishSubject<AppID> selectedAppForPayment;
    std::optional<AppID> selectedApp;

    /// Reads the list anew and keeps the entries whose "<name>://app" the device can open.
    virtual void getInstalledApps();

private:
    /// The bundle's list; none when it is missing or not a list of apps.
    std::optional<std::vector<AppID>> getAllApps();
};

} // namespace vorek
