/*
 * Holds the raw texts of the shipping enumerations in small tables and defines the string
 * constants used around address handling. Each `rawValue` overload passes its own table to
 * `lookUpRaw`, which scans it for the case. The tables are compile-time constants, whereas the
 * `std::string` constants may not be built yet when another translation unit's static initialisers
 * run.
 */
#include "sdk/core/ShippingConstants.hpp"

#include <array>
#include <optional>
#include <utility>

namespace vorek {
namespace {

// `N` is deduced, so tables of different lengths share this one scan. The length written in each
// table must match its rows: a larger one would pad it with null texts, from which no
// `std::string` may be built.
template <class E, std::size_t N>
std::string lookUpRaw(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [e, raw] : table)
        if (e == value) return raw;
    // A case without a row gives an empty string, and nothing here reports it at compile time, so
    // a new enumerator needs its row as well.
    return {};
}

// The texts cannot be derived from the enumerators: `dineIn` is written as "DINING_IN".
constexpr std::array<std::pair<ServiceTypeCode, const char*>, 3> serviceTypes{{
    {ServiceTypeCode::pickup, "PICKUP"},
    {ServiceTypeCode::delivery, "DELIVERY"},
    {ServiceTypeCode::dineIn, "DINING_IN"},
}};

// The `notAllowed` text is spelled exactly as `MerchantConstants::NO_SHIPPMENT`. They are separate
// literals, so changing one does not change the other.
constexpr std::array<std::pair<ShippingStatus, const char*>, 2> shippingStatuses{{
    {ShippingStatus::allowed, "Mandatory"},
    {ShippingStatus::notAllowed, "No_Shippment"},
}};

constexpr std::array<std::pair<AddressCode, const char*>, 3> addressCodes{{
    {AddressCode::home, "HOME"},
    {AddressCode::work, "WORK"},
    {AddressCode::other, "OTHER"},
}};

// Each text repeats its enumerator's spelling, but as a literal of its own: renaming an enumerator
// leaves its text as it was.
constexpr std::array<std::pair<AddressErrorMessages, const char*>, 14> addressErrors{{
    {AddressErrorMessages::lcoationNotFetched, "lcoationNotFetched"},
    {AddressErrorMessages::emptyGovernorate, "emptyGovernorate"},
    {AddressErrorMessages::emptyCity, "emptyCity"},
    {AddressErrorMessages::emptyArea, "emptyArea"},
    {AddressErrorMessages::emptyStreet, "emptyStreet"},
    {AddressErrorMessages::emptyBuilding, "emptyBuilding"},
    {AddressErrorMessages::emptyFloor, "emptyFloor"},
    {AddressErrorMessages::emptyApartment, "emptyApartment"},
    {AddressErrorMessages::emptyLandmark, "emptyLandmark"},
    {AddressErrorMessages::emptyFullName, "emptyFullName"},
    {AddressErrorMessages::emptyMobileNumber, "emptyMobileNumber"},
    {AddressErrorMessages::emptyAddressType, "emptyAddressType"},
    {AddressErrorMessages::emptyCourier, "emptyCourier"},
    {AddressErrorMessages::emptyDeliveryType, "emptyDeliveryType"},
}};

constexpr std::array<std::pair<CheckoutState, const char*>, 2> checkoutStates{{
    {CheckoutState::address, "Address"},
    {CheckoutState::payment, "Payment"},
}};

} // namespace

// These overloads must stay in the enumerations' namespace, because `fromRawValue` calls
// `rawValue` unqualified and finds it through the argument's type.
std::string rawValue(ServiceTypeCode value) { return lookUpRaw(serviceTypes, value); }
std::string rawValue(ShippingStatus value) { return lookUpRaw(shippingStatuses, value); }
std::string rawValue(AddressCode value) { return lookUpRaw(addressCodes, value); }
std::string rawValue(AddressErrorMessages value) { return lookUpRaw(addressErrors, value); }
std::string rawValue(CheckoutState value) { return lookUpRaw(checkoutStates, value); }

const std::string ManageAddressTableCells::addressDetails = "AddressDetailTableViewCell";
const std::string ManageAddressTableCells::map = "MapTableViewCell";
const std::string ManageAddressTableCells::textInput = "TextInputTableViewCell";
const std::string ManageAddressTableCells::multipleTextInput = "MultipleTextInputTableViewCell";
const std::string ManageAddressTableCells::defaultAddress = "DefaultAddressTableViewCell";
const std::string ManageAddressTableCells::radioButtons = "RadioButtonTableViewCell";
const std::string ManageAddressTableCells::nearByAddressDetails = "NearbyAddressDetailTableViewCell";
const std::string ManageAddressTableCells::selectAddress = "SelectAddressTableViewCell";
const std::string ManageAddressTableCells::nextAction = "NextActionTableViewCell";
const std::string ManageAddressTableCells::searchedLocation = "PreferredLocationTableViewCell";
const std::string ManageAddressTableCells::addAddressSectionHeader = "AddAddressSectionHeadTableViewCell";

const std::string AddressConstants::addressRegex = "$#!$";

// Neither path begins with a slash and only `findCourier` ends with one, which matters to code
// that joins them to a host or appends to them.
const std::string ManageAddressAPIs::addEditAddress = "dodeduvo-api/api/customers/addresses";
const std::string ManageAddressAPIs::findCourier = "dodeduvo-api/api/couriers/";

const float MapHelper::zoom = 14.0f;

const std::string Location::latitude = "latitude";
const std::string Location::longitude = "longitude";

const std::string ProductDetails::sku = "VRK7Q2M4X9A1B8C3D6E5";

} // namespace vorek
