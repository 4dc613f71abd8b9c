#pragma once
// The address chooser's view model: the saved addresses in the gateway's order, the table's
// sections, the chosen address and courier, and the device's last fix.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/address/LocationModel.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class NearbyAddressesViewModel : public platform::Object {
public:
    using Addresses = std::vector<std::shared_ptr<AddressList>>;

    /// True while an address or courier request runs.
    Observable<bool> isLoading{false};
    /// Each failed address request, once.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    Observable<Addresses> addresses{{}};
    Observable<std::vector<std::shared_ptr<SectionViewModel>>> sectionViewModels{{}};
    std::shared_ptr<AddressList> selectedAddress;
    /// The courier for the checkout: with the one delivery option chosen, or as the search gave it.
    std::shared_ptr<Courier> selectedCourier;
    std::optional<LocationModel> location;

    /// Fetches the list into `addresses`, then hands it to `completion`; a failure goes to `error`.
    virtual void getUserAddresses(std::function<void(const Addresses&)> completion);
};

} // namespace vorek
