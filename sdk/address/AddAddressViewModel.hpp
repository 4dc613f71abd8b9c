#pragma once
// The address form's view model: the form's rows, the look-up lists of the region scheme, the
// checks of a save and the save itself, with the gateway for a customer it knows, or as a local
// address (id -100) otherwise.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/address/AddAddressMode.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/GetAddressMode.hpp"
#include "sdk/shipping/RegionModel.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// What a save reads from the form, once, before any check: texts trimmed (the address type is
/// upper-cased and not trimmed), picker rows' chosen records as they are held.
struct AddressFormInput {
    double latitude = 0;
    double longitude = 0;
    std::string governorate, city, area, street;
    std::any governorateCode, cityCode, areaCode, streetCode;
    /// The street row exists and is required.
    bool isStreetRequired = false;
    std::string building, floor, apartment, landmark;
    std::string name, phone;
    bool isDefaultAddress = false;
    std::string addressType;
    /// 1 "HOME", 2 "WORK", 3 "OTHER", 0 any other type; 1 without an address-type row.
    int addressTypeId = 1;
    std::int64_t addressId = -1;
};

class AddAddressViewModel : public BaseViewModel {
public:
    using LocalAddressCompletion = std::function<void(std::shared_ptr<AddressList>)>;

    AddAddressViewModel();

    /// True while a save with the gateway runs.
    Observable<bool> isLoading{false};
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    const platform::PublishSubject<std::shared_ptr<AddressList>> success;
    Observable<std::vector<RegionModel>> regions{{}};
    Observable<std::vector<DistrictModel>> districts{{}};
    Observable<std::vector<AreaModel>> areas{{}};
    const GetAddressMode getAddressMode;

    /// Checks the form (the first failing check is reported on `error`, code 103) and saves it:
    /// an anonymous customer's address is built locally, published on `success` and handed to
    /// `completion`; a checkout's shipping address is built locally and handed to `completion`
    /// only; any other save goes to the gateway and ends on `success` or `error`.
    virtual void validateAddAddressFields(const AddressFormInput& input, ControllerType controllerType,
                                          std::optional<AddAddressMode> mode, LocalAddressCompletion completion);

    /// An address the gateway saves after the form has closed (`screenGone`) goes to
    /// `savedWhileClosed` instead of `success`: it is saved either way. A failure then reaches no
    /// one, as the form's own observers went with it.
    std::function<void(std::shared_ptr<AddressList>)> savedWhileClosed;

    /// Loads the first look-up level (the governorate tree, or the regions).
    void retriveShippingGovernorates();
    /// Runs `action` once the governorate tree is loaded: at once when it is, else after the
    /// load that `retriveShippingGovernorates` starts succeeds.
    void whenLookupsLoaded(std::function<void()> action);
    void fetchAreas(std::int64_t regionId);
    void fetchDistricts(std::int64_t areaId);

    /// The localisation key of the first failing check, none when the form passes.
    static std::optional<std::string> firstFailure(const AddressFormInput& input, ControllerType controllerType,
                                                   std::optional<AddAddressMode> mode);

private:
    virtual void addAddress(const AddressFormInput& input);
    virtual std::shared_ptr<AddressList> getLocalAddress(const AddressFormInput& input);
    std::vector<std::function<void()>> pendingAfterLoad_;
};

} // namespace vorek
