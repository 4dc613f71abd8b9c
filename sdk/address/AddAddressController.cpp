/*
 * Builds the rows of an address form and keeps its location rows consistent as choices change.
 * Each layout stores its rows in named properties and publishes the ones it shows through
 * viewModel->rowViewModels, from which sections() makes the table. A choice swaps in a new row
 * through replace, in both the property and the list, empties rows below it, and calls
 * bindDataToVMs to attach callbacks again. Searches by name use the records held in the rows
 * above, so updates must run governorate, city, area, street. formInput reads the properties, not
 * the list.
 */
#include "sdk/address/AddAddressController.hpp"

#include "sdk/address/cells/AddAddressSectionHeadCellViewModel.hpp"
#include "sdk/address/cells/AddAddressSectionHeadTableViewCell.hpp"
#include "sdk/address/cells/DefaultAddressCellViewModel.hpp"
#include "sdk/address/cells/DefaultAddressTableViewCell.hpp"
#include "sdk/address/cells/MapCellViewModel.hpp"
#include "sdk/address/cells/MapTableViewCell.hpp"
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"
#include "sdk/address/cells/MultipleTextInputTableViewCell.hpp"
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"
#include "sdk/address/cells/RadioButtonTableViewCell.hpp"
#include "sdk/address/cells/TextInputTableViewCell.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "platform/foundation/TextCase.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <algorithm>

namespace vorek {

namespace {
std::string text(const std::string& key) { return Localized::getString(key); }
/// A form field's identifier, from its title's text key: "full_name" gives "address-full-name".
std::string addressFieldIdentifier(std::string key) {
    // key is the function's own copy, so rewriting it leaves the caller's look-up key alone.
    for (auto& c : key)
        if (c == '_') c = '-';
    return "address-" + key;
}

// An absent value and an empty one come out the same, so formInput cannot tell them apart.
std::string trimmed(const std::optional<std::string>& value) { return trim(value.value_or("")); }

/// The name in the run's language, absent when the look-up has none in it.
const std::optional<std::string>& regionName(const std::optional<std::string>& ar, const std::optional<std::string>& en) {
    // The result refers to one of the caller's own optionals, so it must be copied before they go.
    // The calls below copy it into locationRow's by-value parameter within the same expression.
    const bool arabic = VorekSDKConfigurationManager::shared()->getAppLanguage() == AppLanguage::Arabic;
    return arabic ? ar : en;
}
} // namespace

// Pairs each row type with its cell class. A layout that brings in a new row type needs its pair
// added here too.
AddAddressController::AddAddressController(std::shared_ptr<AddAddressViewModel> viewModel) : viewModel(std::move(viewModel)) {
    catalogue_.add<MapCellViewModel, MapTableViewCell>();
    catalogue_.add<TextInputCellViewModel, TextInputTableViewCell>();
    catalogue_.add<MultipleTextInputCellViewModel, MultipleTextInputTableViewCell>();
    catalogue_.add<DefaultAddressCellViewModel, DefaultAddressTableViewCell>();
    catalogue_.add<RadioButtonCellViewModel, RadioButtonTableViewCell>();
    catalogue_.add<AddAddressSectionHeadCellViewModel, AddAddressSectionHeadTableViewCell>();
}

// getCurrentLocation and updatePlaceDetail both go through here, so they share one instance, and
// an override replaces it for both.
std::shared_ptr<FetchLocationViewModel> AddAddressController::locationViewModel() {
    if (!locationViewModel_) locationViewModel_ = std::make_shared<FetchLocationViewModel>();
    return locationViewModel_;
}

void AddAddressController::getCurrentLocation() { locationViewModel()->getUserCurrentLocation(); }

// Wraps the list published at the time of the call in a new section, so rows swapped by replace
// appear once this is called again.
std::vector<std::shared_ptr<SectionViewModel>> AddAddressController::sections() const {
    return {makeSection({.rowViewModels = viewModel->rowViewModels.value(), .isEnable = false})};
}

// Decides by the row's real type: 200 for a map, 60 for the radio buttons, and the base class's
// answer for the rest. The casts work on pointers, so a mismatch gives null instead of throwing.
double AddAddressController::heightForRow(const SectionViewModel& section, const RowViewModel& row) {
    if (dynamic_cast<const MapCellViewModel*>(&row)) return 200;
    if (dynamic_cast<const RadioButtonCellViewModel*>(&row)) return 60;
    return TableBuilder::heightForRow(section, row);
}

// Makes a required row for one level of the cascade. value is the shown text; record is what
// searches on the lower levels use, and an empty one means nothing is chosen. The new row has no
// picker callback until bindDataToVMs runs.
std::shared_ptr<TextInputCellViewModel> AddAddressController::locationRow(const std::string& key, std::optional<std::string> value,
                                                                         std::any record) const {
    auto row = std::make_shared<TextInputCellViewModel>(text(key), std::move(value), std::move(record),
                                                        platform::KeyboardType::defaultType, true, true, false);
    row->identifier = addressFieldIdentifier(key);
    return row;
}

// An edit without an address returns before anything is built or bound, so rows from an earlier
// build stay. Types without a layout skip the build but still bind whatever rows exist.
void AddAddressController::buildViewModels(ControllerType controllerType, const std::shared_ptr<AddressList>& addedAddress) {
    switch (controllerType) {
    case ControllerType::addAddress: buildViewModelsForAddAddress(); break;
    case ControllerType::editAddress:
        if (!addedAddress) return;
        buildViewModelsForEditAddress(addedAddress);
        break;
    case ControllerType::shippingAddressAnonymous: buildViewModelsForAnonymousPayment(); break;
    default: break;
    }
    // The builders bind too; a second pass only assigns the same callbacks again.
    bindDataToVMs();
}

namespace {
// Makes a plain text row. Unlike locationRow, it holds an empty record, and the caller decides
// whether the field is required.
std::shared_ptr<TextInputCellViewModel> textRow(const std::string& key, std::optional<std::string> value, bool required,
                                                platform::KeyboardType keyboard = platform::KeyboardType::defaultType) {
    auto row = std::make_shared<TextInputCellViewModel>(text(key), std::move(value), std::any(), keyboard, required, false, false);
    row->identifier = addressFieldIdentifier(key);
    return row;
}

// Puts three values into one row; only the building is required.
std::shared_ptr<MultipleTextInputCellViewModel> buildingRow(std::optional<std::string> building, std::optional<std::string> floor,
                                                            std::optional<std::string> apartment) {
    return std::make_shared<MultipleTextInputCellViewModel>(MultipleTextInputCellViewModel::Fields{
        .titleBuilding = text("building_title"),
        .inputValueBuilding = std::move(building),
        .isBuildingRequired = true,
        .titleFloor = text("floor_title"),
        .inputValueFloor = std::move(floor),
        .isFloorRequired = false,
        .titleApartment = text("apartent_title"),
        .inputValueApartment = std::move(apartment),
        .isApartmentRequired = false});
}
} // namespace

// Creates the same rows in either mode, then publishes a selection. In anonymous mode the name and
// phone rows stay off the list but still exist, so formInput reads the customer's name and phone
// from them.
void AddAddressController::buildViewModelsForAddAddress() {
    auto customer = SDKInitializeModel::shared()->customer;
    // Without a customer the name and mobile rows start with an absent value, which formInput
    // turns into empty text.
    std::optional<std::string> name = customer ? customer->customerName() : std::nullopt;
    std::optional<std::string> mobile = customer ? customer->customerMobile() : std::nullopt;

    addressDetailsHeader = std::make_shared<AddAddressSectionHeadCellViewModel>("Address Details", false);
    mapViewModel = std::make_shared<MapCellViewModel>(text("map_title"), 0.0, 0.0);
    governorateViewModel = locationRow("governorate_title", "", std::any());
    cityViewModel = locationRow("city_title", "", std::any());
    areaViewModel = locationRow("area_title", "", std::any());
    streetViewModel = locationRow("street_name", "", std::any());
    buildingFloorApartmentVM = buildingRow("", "", "");
    landmarkViewModel = textRow("landmark_notes", "", false);
    personalDetailsHeader = std::make_shared<AddAddressSectionHeadCellViewModel>("Personal Details", true);
    nameViewModel = textRow("full_name", name, true);
    phoneNumberViewModel = textRow("phone_number", mobile, true, platform::KeyboardType::phonePad);
    radioButtonsCellVM = std::make_shared<RadioButtonCellViewModel>(std::nullopt, text("home_title"), text("work_title"), text("other_title"));
    defaultAddressVM = std::make_shared<DefaultAddressCellViewModel>(text("make_it_default_address"), false);
    // The callback is stored in the very row it changes. Capturing a shared pointer would make the
    // row own itself and never be freed; with the weak one, lock() gives null once the row is
    // gone.
    defaultAddressVM->didSelectDefaultAddress = [row = std::weak_ptr(defaultAddressVM)](bool on) {
        if (auto r = row.lock()) r->isDefaultAddress = on;
    };

    std::vector<std::shared_ptr<RowViewModel>> rows;
    // mode is optional: while unset it compares unequal to anonymousCustomer, so the full layout
    // with personal details is published.
    if (mode == AddAddressMode::anonymousCustomer)
        rows = {addressDetailsHeader, governorateViewModel, cityViewModel, areaViewModel, streetViewModel,
                buildingFloorApartmentVM, landmarkViewModel, radioButtonsCellVM};
    else
        rows = {addressDetailsHeader, governorateViewModel, cityViewModel, areaViewModel, streetViewModel,
                buildingFloorApartmentVM, landmarkViewModel, personalDetailsHeader, nameViewModel, phoneNumberViewModel,
                radioButtonsCellVM, defaultAddressVM};
    viewModel->rowViewModels.setValue(std::move(rows));
    bindDataToVMs();
}

// Fills the rows from the saved address first, so the form has content at once, then lets
// selectSavedLookups swap the location rows for matches from the look-up tree.
void AddAddressController::buildViewModelsForEditAddress(const std::shared_ptr<AddressList>& address) {
    // A level missing from the address gives empty text here and an empty record below, so its row
    // is still made, with nothing chosen.
    auto name = [](const std::optional<KeyDetails>& d) { return d ? d->nameToDisplay() : std::string(); };
    auto code = [](const std::optional<KeyDetails>& d) { return d ? std::any(*d) : std::any(); };

    addressDetailsHeader = std::make_shared<AddAddressSectionHeadCellViewModel>("Address Details", false);
    // A missing coordinate becomes 0, as it also does in formInput.
    mapViewModel = std::make_shared<MapCellViewModel>(text("map_title"), address->latitude.value_or(0), address->longitude.value_or(0));
    governorateViewModel = locationRow("governorate_title", name(address->governorate), code(address->governorate));
    cityViewModel = locationRow("city_title", name(address->city), code(address->city));
    areaViewModel = locationRow("area_title", name(address->area), code(address->area));
    streetViewModel = locationRow("street_name", name(address->street), code(address->street));
    buildingFloorApartmentVM = buildingRow(address->building(), address->floor(), address->apartment());
    landmarkViewModel = textRow("landmark_notes", address->landmark(), false);
    personalDetailsHeader = std::make_shared<AddAddressSectionHeadCellViewModel>("Personal Details", true);
    nameViewModel = textRow("full_name", address->receiverName.value_or(""), true);
    phoneNumberViewModel = textRow("phone_number", address->receiverMobile.value_or(""), true, platform::KeyboardType::phonePad);
    // The type and its code may each be absent; either way the radio row gets empty text, where
    // the add layout passes std::nullopt.
    std::string type = address->addressType ? address->addressType->code.value_or("") : std::string();
    radioButtonsCellVM = std::make_shared<RadioButtonCellViewModel>(type, text("home_title"), text("work_title"), text("other_title"));
    defaultAddressVM = std::make_shared<DefaultAddressCellViewModel>(text("make_it_default_address"), address->isDefault.value_or(false));
    // Weak for the same reason as in the add layout: the row itself holds this callback.
    defaultAddressVM->didSelectDefaultAddress = [row = std::weak_ptr(defaultAddressVM)](bool on) {
        if (auto r = row.lock()) r->isDefaultAddress = on;
    };
    viewModel->rowViewModels.setValue({addressDetailsHeader, governorateViewModel, cityViewModel, areaViewModel, streetViewModel,
                                       buildingFloorApartmentVM, landmarkViewModel, personalDetailsHeader, nameViewModel,
                                       phoneNumberViewModel, radioButtonsCellVM, defaultAddressVM});
    // Must follow setValue. replace swaps only rows found in the published list, so a selection
    // that ran at once on a loaded tree would otherwise find none of the new rows.
    selectSavedLookups(address);
    bindDataToVMs();
}

// The saved names are chosen from the look-up tree; a tree that is still loading is waited for,
// so that the saved values are not emptied meanwhile.
void AddAddressController::selectSavedLookups(const std::shared_ptr<AddressList>& address) {
    auto name = [](const std::optional<KeyDetails>& d) { return d ? d->nameToDisplay() : std::string(); };
    // The names are copied out now, so the wait does not depend on the address staying alive or
    // unchanged. A missing name is empty text, not std::nullopt, so none of the four updates is
    // skipped.
    auto select = [this, governorate = name(address->governorate), city = name(address->city), area = name(address->area),
                   street = name(address->street)] {
        // Top down, because each update searches under the records above it and empties rows
        // below. A street chosen before the area, for example, would be wiped by updateArea.
        updateGovernorate(governorate);
        updateCity(city);
        updateArea(area);
        updateStreet(street);
    };
    // In this mode the rows keep the saved KeyDetails they were built with, and no search by name
    // is made.
    if (viewModel->getAddressMode == GetAddressMode::newWay) return;
    viewModel->whenLookupsLoaded(std::move(select));
}

// Starts from blank rows instead of the customer's details, and adds courier and delivery type. It
// makes no radio or default-address row, which is one reason formInput checks its rows for null.
void AddAddressController::buildViewModelsForAnonymousPayment() {
    mapViewModel = std::make_shared<MapCellViewModel>(text("map_title"), 0.0, 0.0);
    governorateViewModel = locationRow("governorate_title", "", std::any());
    cityViewModel = locationRow("city_title", "", std::any());
    areaViewModel = locationRow("area_title", "", std::any());
    streetViewModel = locationRow("street_name", "", std::any());
    buildingFloorApartmentVM = buildingRow("", "", "");
    landmarkViewModel = textRow("landmark_notes", "", false);
    nameViewModel = textRow("full_name", "", true);
    phoneNumberViewModel = textRow("phone_number", "", true, platform::KeyboardType::phonePad);
    courierViewModel = std::make_shared<TextInputCellViewModel>(text("courier_title"), "", std::any(),
                                                                platform::KeyboardType::defaultType, true, true, false);
    courierViewModel->identifier = addressFieldIdentifier("courier_title");
    deliveryTypeViewModel = std::make_shared<TextInputCellViewModel>(text("delivery_type"), "", std::any(),
                                                                     platform::KeyboardType::defaultType, true, true, false);
    deliveryTypeViewModel->identifier = addressFieldIdentifier("delivery_type");
    viewModel->rowViewModels.setValue({governorateViewModel, cityViewModel, areaViewModel, streetViewModel, buildingFloorApartmentVM,
                                       landmarkViewModel, nameViewModel, phoneNumberViewModel, courierViewModel, deliveryTypeViewModel});
    bindDataToVMs();
}

// Matches by pointer, not by content: the property must hold the very object that is in the list.
// In the full add layout the city row is at index 2; replacing it changes that entry and
// cityViewModel, and leaves the other rows and their order alone.
template <class Row>
bool AddAddressController::replace(std::shared_ptr<Row>& property, std::shared_ptr<Row> row) {
    if (!property) return false;
    // Works on a copy, so the published list stays as it was until setValue.
    auto rows = viewModel->rowViewModels.value();
    auto found = std::find(rows.begin(), rows.end(), std::static_pointer_cast<RowViewModel>(property));
    if (found == rows.end()) return false;
    *found = row;
    // The property changes before the list is published, so code reacting to the new list finds
    // the same row in both.
    property = std::move(row);
    viewModel->rowViewModels.setValue(std::move(rows));
    return true;
}

void AddAddressController::updateLocationInMapView(std::optional<double> latitude, std::optional<double> longitude) {
    if (replace(mapViewModel, std::make_shared<MapCellViewModel>(text("map_title"), latitude, longitude))) bindDataToVMs();
}

void AddAddressController::updatePlaceDetail(std::optional<double> latitude, std::optional<double> longitude) {
    // The form may have closed by the time the answer comes: the answer then finds no builder.
    locationViewModel()->getPlaceDetail(latitude, longitude,
                                        [weak = weak_from_this()](std::optional<PlacesModel> place, std::shared_ptr<VorekError> failure) {
                                            // Nothing is filled in after a failure or once the
                                            // builder is gone. weak_from_this gives an empty
                                            // pointer unless a shared_ptr owns this object, so the
                                            // builder must be held by one for an answer to take
                                            // effect.
                                            auto self = weak.lock();
                                            if (failure || !self) return;
                                            // The place is matched against the look-up tree: an answer
                                            // that comes before the tree waits for it.
                                            self->viewModel->whenLookupsLoaded([weak, place] {
                                                // Locked again because the builder may go while the
                                                // tree loads; capturing self instead would keep it
                                                // alive for that whole wait.
                                                auto self = weak.lock();
                                                if (!self) return;
                                                // Top down, as for a saved address. A missing part
                                                // is skipped: given a state and a city but no area,
                                                // updateGovernorate empties the three rows below it,
                                                // updateCity sets its own, and updateArea returns at
                                                // once, leaving the area empty.
                                                self->updateGovernorate(place ? place->state : std::nullopt);
                                                self->updateCity(place ? place->city : std::nullopt);
                                                self->updateArea(place ? place->area : std::nullopt);
                                                self->updateStreet(place ? place->street : std::nullopt);
                                                self->bindDataToVMs();
                                            });
                                        });
}

namespace {
template <class Record>
std::optional<std::string> displayName(const std::shared_ptr<Record>& record) {
    return record ? std::optional<std::string>(record->nameToDisplay()) : std::nullopt;
}
// The std::any holds the shared_ptr itself, while the edit layout and the region scheme store a
// plain record. std::any_cast needs the exact type, so code that reads inputCode must allow for
// each form.
template <class Record>
std::any held(const std::shared_ptr<Record>& record) {
    return record ? std::any(record) : std::any();
}
// A missing row gives an empty std::any, the same as a row with nothing chosen.
std::any codeOf(const std::shared_ptr<TextInputCellViewModel>& row) { return row ? row->inputCode : std::any(); }
} // namespace

// Shows the display name of the record found, which may differ from the name passed in. When
// nothing matches, the row is emptied instead of keeping its old choice; std::nullopt leaves the
// form untouched.
void AddAddressController::updateGovernorate(const std::optional<std::string>& name) {
    if (!name) return;
    if (governorateViewModel) {
        auto found = ShippingInfo::shared()->getGovernorate(*name);
        replace(governorateViewModel, locationRow("governorate_title", displayName(found), held(found)));
    }
    // Done even when no governorate was found, since the lower rows were chosen under the previous
    // one.
    resetCityAreaAndStreet();
    bindDataToVMs();
}

void AddAddressController::updateCity(const std::optional<std::string>& name) {
    if (!name) return;
    if (cityViewModel) {
        // Searches under the record the governorate row holds now, so that row must be settled
        // first.
        auto found = ShippingInfo::shared()->getCity(*name, codeOf(governorateViewModel));
        replace(cityViewModel, locationRow("city_title", displayName(found), held(found)));
    }
    resetArea();
    resetStreet();
    bindDataToVMs();
}

void AddAddressController::updateArea(const std::optional<std::string>& name) {
    if (!name) return;
    if (areaViewModel) {
        // Two records narrow this search, the governorate's and the city's; updateStreet adds the
        // area's.
        auto found = ShippingInfo::shared()->getArea(*name, codeOf(governorateViewModel), codeOf(cityViewModel));
        replace(areaViewModel, locationRow("area_title", displayName(found), held(found)));
    }
    resetStreet();
    setupStreetVM();
    bindDataToVMs();
}

// The lowest level, so no row needs emptying afterwards; only the new row's callback has to be
// bound.
void AddAddressController::updateStreet(const std::optional<std::string>& name) {
    if (!name) return;
    if (streetViewModel) {
        auto found = ShippingInfo::shared()->getStreet(*name, codeOf(governorateViewModel), codeOf(cityViewModel),
                                                       codeOf(areaViewModel));
        replace(streetViewModel, locationRow("street_name", displayName(found), held(found)));
    }
    bindDataToVMs();
}

// Leaves binding to the callers: the new rows have no picker callback until bindDataToVMs runs.
void AddAddressController::resetCityAreaAndStreet() {
    resetCity();
    resetArea();
    resetStreet();
}
void AddAddressController::resetCity() { replace(cityViewModel, locationRow("city_title", std::nullopt, std::any())); }
void AddAddressController::resetArea() { replace(areaViewModel, locationRow("area_title", std::nullopt, std::any())); }
void AddAddressController::resetStreet() { replace(streetViewModel, locationRow("street_name", std::nullopt, std::any())); }

void AddAddressController::setupStreetVM() {
    // The chosen records, not the shown names: a name shown in the secondary language would
    // find no street.
    auto streets = ShippingInfo::shared()->streetsOf(codeOf(governorateViewModel), codeOf(cityViewModel), codeOf(areaViewModel));
    if (streets.empty()) replace(streetViewModel, locationRow("street_name", std::nullopt, std::any()));
}

// Has to run after a replacement, because callbacks belong to the row object and a new row starts
// without them. Rows the layout did not make are null and skipped; courierViewModel, for instance,
// is created only for anonymous payment.
void AddAddressController::bindDataToVMs() {
    // Captures which member to call, not its present value, so an action may be set after binding.
    // One that is still empty makes the tap do nothing.
    auto call = [this](Action AddAddressController::*callback) {
        return [this, callback] {
            if (this->*callback) (this->*callback)();
        };
    };
    if (mapViewModel) mapViewModel->refineLocationAction = call(&AddAddressController::refineLocationAction);
    if (governorateViewModel) governorateViewModel->didSelectPicker = call(&AddAddressController::showGovernorates);
    if (cityViewModel) cityViewModel->didSelectPicker = call(&AddAddressController::showCities);
    if (areaViewModel) areaViewModel->didSelectPicker = call(&AddAddressController::showAreas);
    if (streetViewModel) streetViewModel->didSelectPicker = call(&AddAddressController::showStreets);
    if (courierViewModel) courierViewModel->didSelectPicker = call(&AddAddressController::showCouriers);
}

// The region scheme hands over the chosen record itself, so no search is made; a copy of it goes
// into the row.
void AddAddressController::updateGovernorate(const std::optional<RegionModel>& region) {
    if (!region) return;
    replace(governorateViewModel, locationRow("governorate_title", regionName(region->nameAr, region->nameEn), *region));
    resetCityAreaAndStreet();
    bindDataToVMs();
}

// An AreaModel fills the city row, not the area row. The area row is emptied here and later filled
// by updateDistrict.
void AddAddressController::updateArea(const std::optional<AreaModel>& area) {
    if (!area) return;
    replace(cityViewModel, locationRow("city_title", regionName(area->nameAr, area->nameEn), *area));
    resetArea();
    bindDataToVMs();
}

void AddAddressController::updateDistrict(const std::optional<DistrictModel>& district) {
    if (!district) return;
    replace(areaViewModel, locationRow("area_title", regionName(district->nameAr, district->nameEn), *district));
    bindDataToVMs();
}

// Reads the properties whether or not their rows are listed. A null row gives empty text, an empty
// record or the struct's initial value, so the same code serves each layout. Required fields are
// not enforced here; isStreetRequired only passes that rule on.
AddressFormInput AddAddressController::formInput(std::int64_t addressId) const {
    AddressFormInput input;
    if (mapViewModel) {
        input.latitude = mapViewModel->latitude.value_or(0);
        input.longitude = mapViewModel->longitude.value_or(0);
    }
    auto value = [](const std::shared_ptr<TextInputCellViewModel>& row) { return row ? trimmed(row->inputValue) : std::string(); };
    input.governorate = value(governorateViewModel);
    input.city = value(cityViewModel);
    input.area = value(areaViewModel);
    input.street = value(streetViewModel);
    // The records travel beside the texts, in whatever form each row holds them.
    input.governorateCode = codeOf(governorateViewModel);
    input.cityCode = codeOf(cityViewModel);
    input.areaCode = codeOf(areaViewModel);
    input.streetCode = codeOf(streetViewModel);
    input.isStreetRequired = streetViewModel && streetViewModel->isRequired.value_or(false);
    if (buildingFloorApartmentVM) {
        input.building = trimmed(buildingFloorApartmentVM->inputValueBuilding);
        input.floor = trimmed(buildingFloorApartmentVM->inputValueFloor);
        input.apartment = trimmed(buildingFloorApartmentVM->inputValueApartment);
    }
    input.landmark = value(landmarkViewModel);
    input.name = value(nameViewModel);
    input.phone = value(phoneNumberViewModel);
    input.isDefaultAddress = defaultAddressVM && defaultAddressVM->isDefaultAddress;
    if (radioButtonsCellVM) {
        // A type of "home", for example, goes out as "HOME"; an absent one becomes empty text.
        input.addressType = platform::uppercased(radioButtonsCellVM->addressType.value_or(""));
        // Shifts the index by one: 0 gives id 1, and 2 gives id 3.
        input.addressTypeId = radioButtonsCellVM->selectedIndex() + 1;
    }
    input.addressId = addressId;
    return input;
}

} // namespace vorek
