/*
 * Keeps the state behind the address form, checks its input and decides how an address is saved. A
 * save first runs the checks and then either builds the address locally or sends it to the
 * gateway, with results going out on the success and error streams or through the completion. The
 * look-up calls go through the shared ShippingInfo and put the fetched regions, areas and
 * districts into observables that the pickers index. Actions that need the governorate tree wait
 * in a queue that a successful load empties.
 */
#include "sdk/address/AddAddressViewModel.hpp"

#include "sdk/api/ErrorCode.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/shipping/AddressInfo.hpp"
#include "sdk/shipping/ShippingInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

namespace vorek {

// The regions start from what ShippingInfo already holds, so a list loaded earlier can be offered
// before the new request answers. The address mode is read once and stays fixed for this model's
// life.
AddAddressViewModel::AddAddressViewModel()
    : regions(ShippingInfo::shared()->regions().value_or(std::vector<RegionModel>{})),
      getAddressMode(VorekSDKConfigurationManager::shared()->getAddressMode()) {}

// Gives back a localisation key and not the text; the caller translates it.
std::optional<std::string> AddAddressViewModel::firstFailure(const AddressFormInput& input, ControllerType controllerType,
                                                             std::optional<AddAddressMode> mode) {
    const bool registered = mode == AddAddressMode::registerCustomer;
    // The address type is demanded only when adding or editing a saved address, so a checkout
    // passes without one.
    const bool addOrEdit = controllerType == ControllerType::addAddress || controllerType == ControllerType::editAddress;
    // The order of the entries decides what is reported, as only the first failure is returned.
    // With both city and phone empty for a registered customer, the answer is the key for the
    // empty city. A new check belongs where its message should take precedence.
    const std::pair<bool, AddressErrorMessages> checks[] = {
        {input.governorate.empty(), AddressErrorMessages::emptyGovernorate},
        {input.city.empty(), AddressErrorMessages::emptyCity},
        {input.area.empty(), AddressErrorMessages::emptyArea},
        {input.street.empty() && input.isStreetRequired, AddressErrorMessages::emptyStreet},
        {input.building.empty(), AddressErrorMessages::emptyBuilding},
        {input.name.empty() && registered, AddressErrorMessages::emptyFullName},
        {input.phone.empty() && registered, AddressErrorMessages::emptyMobileNumber},
        {input.addressType.empty() && addOrEdit, AddressErrorMessages::emptyAddressType},
    };
    for (const auto& [fails, key] : checks)
        if (fails) return rawValue(key);
    return std::nullopt;
}

void AddAddressViewModel::validateAddAddressFields(const AddressFormInput& input, ControllerType controllerType,
                                                   std::optional<AddAddressMode> mode, LocalAddressCompletion completion) {
    if (auto key = firstFailure(input, controllerType, mode)) {
        // A failed check ends here without calling the completion, so the error stream is the only
        // sign of it.
        error.onNext(VorekError::make(rawValue(ErrorCode::parametersMissing), Localized::getString(*key), std::nullopt));
        return;
    }
    // Tested before the controller type, so an anonymous customer takes this path in a checkout
    // too. The address is published before the completion runs, and the completion also runs with
    // null when no address could be built, while success is not used then.
    if (mode == AddAddressMode::anonymousCustomer) {
        auto address = getLocalAddress(input);
        if (address) success.onNext(address);
        if (completion) completion(address);
        return;
    }
    if (controllerType == ControllerType::shippingAddressAnonymous) {
        // Not published on success, whose observer would hand the address to the opener and close
        // the form; here the completion opens the checkout.
        if (completion) completion(getLocalAddress(input));
        return;
    }
    // The completion is not passed on. The outcome of a gateway save is told by the streams or,
    // after the form has closed, by savedWhileClosed.
    addAddress(input);
}

void AddAddressViewModel::addAddress(const AddressFormInput& input) {
    // Governorate, city and area must each hold a record of the expected type; the street is not
    // tested, since it can be optional. This comes before the loading flag is raised, so returning
    // here leaves no loader up.
    if (!lookUpRecord<Governorate>(input.governorateCode) || !lookUpRecord<City>(input.cityCode) ||
        !lookUpRecord<Area>(input.areaCode))
        return;
    isLoading.setValue(true);
    // The callback holds the model strongly, so it is still there to deliver the answer when the
    // form closes during the save.
    AddressInfo::shared()->addAddress(
        AddAddressParams::WithRecords{.latitude = input.latitude,
                                      .longitude = input.longitude,
                                      .governorate = input.governorateCode,
                                      .city = input.cityCode,
                                      .area = input.areaCode,
                                      .street = input.streetCode,
                                      .building = input.building,
                                      .floor = input.floor,
                                      .apartment = input.apartment,
                                      .landmark = input.landmark,
                                      .userName = input.name,
                                      .mobilePhoneNumber = input.phone,
                                      .isDefaultAddress = input.isDefaultAddress,
                                      .addressType = input.addressType,
                                      .addressTypeId = std::to_string(input.addressTypeId),
                                      .addressId = input.addressId},
        [self = sharedAs<AddAddressViewModel>()](std::shared_ptr<AddressList> saved, std::shared_ptr<VorekError> failure) {
            // Cleared first, on success, on failure and also when the screen has gone, because the
            // loader it drives belongs to the app and not to this form.
            self->isLoading.setValue(false);
            if (self->screenGone()) {
                if (!failure && saved && self->savedWhileClosed) self->savedWhileClosed(saved);
                return;
            }
            // A failure takes precedence over an address that arrives with it. If neither comes,
            // nothing is published.
            if (failure) self->error.onNext(failure);
            else if (saved) self->success.onNext(saved);
        });
}

// Builds the address without the gateway, under the same three-record condition as addAddress, and
// returns null when it is not met. The default flags are always false and the id always -100,
// whatever the input holds.
std::shared_ptr<AddressList> AddAddressViewModel::getLocalAddress(const AddressFormInput& input) {
    if (!lookUpRecord<Governorate>(input.governorateCode) || !lookUpRecord<City>(input.cityCode) ||
        !lookUpRecord<Area>(input.areaCode))
        return nullptr;
    return std::make_shared<AddressList>(AddressList::FromLookups{.isDefault = false,
                                                                  .id = -100,
                                                                  .governorate = input.governorateCode,
                                                                  .city = input.cityCode,
                                                                  .area = input.areaCode,
                                                                  .street = input.streetCode,
                                                                  .isDefaultAddress = false,
                                                                  .receiverName = input.name,
                                                                  .latitude = input.latitude,
                                                                  .longitude = input.longitude,
                                                                  .receiverMobile = input.phone,
                                                                  .building = input.building,
                                                                  .floor = input.floor,
                                                                  .apartment = input.apartment,
                                                                  .landmark = input.landmark,
                                                                  .addressType = input.addressType});
}

namespace {
// Look-up failures are shown directly and not sent through the error stream, because the screen
// also forwards that stream to the host. A null failure gives an empty text.
void toastFailure(const std::shared_ptr<VorekError>& failure) {
    showToastWithMessage(failure ? failure->message().value_or("") : std::string());
}
} // namespace

// Loads the governorate tree in the oldWay mode and the flat region list otherwise. The callbacks
// hold the model weakly, so an answer that comes after it is gone has no effect on it, though a
// failure is still toasted.
void AddAddressViewModel::retriveShippingGovernorates() {
    if (getAddressMode == GetAddressMode::oldWay) {
        ShippingInfo::shared()->retriveShippingGovernorates(
            [weak = weakAs<AddAddressViewModel>()](std::optional<ShippingInfo::Governorates>, std::shared_ptr<VorekError> failure) {
                // Returning here keeps the waiting actions queued, so a later successful load can
                // still run them.
                if (failure) return toastFailure(failure);
                auto self = weak.lock();
                if (!self) return;
                // The queue is moved out before any action runs: an action may call
                // whenLookupsLoaded and add to the member, which would otherwise upset the loop.
                // The clear gives the moved-from vector a known, empty state.
                auto pending = std::move(self->pendingAfterLoad_);
                self->pendingAfterLoad_.clear();
                for (auto& action : pending) action();
            });
        return;
    }
    ShippingInfo::shared()->fetchShippingRegions(
        [weak = weakAs<AddAddressViewModel>()](std::optional<std::vector<RegionModel>> list, std::shared_ptr<VorekError> failure) {
            if (failure) return toastFailure(failure);
            // A successful answer without a list counts as an empty one, so observers are notified
            // either way.
            if (auto self = weak.lock()) self->regions.setValue(list.value_or(std::vector<RegionModel>{}));
        });
}

// An empty tree counts as not loaded. Two actions added before the load run later in the order
// they were added. Only the oldWay load empties this queue.
void AddAddressViewModel::whenLookupsLoaded(std::function<void()> action) {
    auto tree = ShippingInfo::shared()->governorate();
    if (tree && !tree->empty()) return action();
    pendingAfterLoad_.push_back(std::move(action));
}

// Called after a region is picked. The result replaces the whole list, and the area picker checks
// its row against that list before using it.
void AddAddressViewModel::fetchAreas(std::int64_t regionId) {
    ShippingInfo::shared()->fetchAreas(
        regionId, [weak = weakAs<AddAddressViewModel>()](std::optional<std::vector<AreaModel>> list, std::shared_ptr<VorekError> failure) {
            if (failure) return toastFailure(failure);
            if (auto self = weak.lock()) self->areas.setValue(list.value_or(std::vector<AreaModel>{}));
        });
}

// Called after an area is picked, and fills the last level of the region scheme in the same way as
// fetchAreas.
void AddAddressViewModel::fetchDistricts(std::int64_t areaId) {
    ShippingInfo::shared()->fetchDistricts(
        areaId, [weak = weakAs<AddAddressViewModel>()](std::optional<std::vector<DistrictModel>> list,
                                                       std::shared_ptr<VorekError> failure) {
            if (failure) return toastFailure(failure);
            if (auto self = weak.lock()) self->districts.setValue(list.value_or(std::vector<DistrictModel>{}));
        });
}

} // namespace vorek
