#pragma once
// The delivery-location pop-up's state: the saved addresses offered, the one chosen last, and the
// map's place and coordinate kept for the opener.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/address/PlacesModel.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class SelectDeliveryLocationViewModel : public platform::Object {
public:
    Observable<bool> isLoading{false};
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    Observable<std::vector<std::shared_ptr<SectionViewModel>>> sectionViewModels{{}};
    Observable<std::vector<std::shared_ptr<AddressList>>> addresses{{}};
    /// A tapped saved-address row.
    const platform::PublishSubject<std::shared_ptr<AddressList>> selectedAddress;
    std::shared_ptr<AddressList> selectedAddressValue;
    std::optional<PlacesModel> currentPlace;
    std::optional<double> currentLatitude;
    std::optional<double> currentLongitude;
};

} // namespace vorek
