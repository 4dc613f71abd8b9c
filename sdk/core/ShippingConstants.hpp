#pragma once
// The shared vocabulary of the address and shipping area: the order's service type, the
// merchant's shipping mode, address-type codes, the address-text separator, endpoint paths,
// validation-message keys, cell names and the map and location constants.
#include <string>

namespace vorek {

template <class E>
struct EnumCases;  // see sdk/launch/RawValue.hpp

/// The order's service type as the merchant's launch data gives it.
enum class ServiceTypeCode { pickup, delivery, dineIn };
std::string rawValue(ServiceTypeCode value);
template <>
struct EnumCases<ServiceTypeCode> {
    static constexpr ServiceTypeCode all[] = {ServiceTypeCode::pickup, ServiceTypeCode::delivery, ServiceTypeCode::dineIn};
};

/// The merchant's shipping mode as the merchant information gives it.
enum class ShippingStatus { allowed, notAllowed };
std::string rawValue(ShippingStatus value);
template <>
struct EnumCases<ShippingStatus> {
    static constexpr ShippingStatus all[] = {ShippingStatus::allowed, ShippingStatus::notAllowed};
};

/// The type of a saved address.
enum class AddressCode { home, work, other };
std::string rawValue(AddressCode value);
template <>
struct EnumCases<AddressCode> {
    static constexpr AddressCode all[] = {AddressCode::home, AddressCode::work, AddressCode::other};
};

/// Keys of the address form's validation messages (each raw value is the case name, as spelled).
enum class AddressErrorMessages {
    lcoationNotFetched,
    emptyGovernorate,
    emptyCity,
    emptyArea,
    emptyStreet,
    emptyBuilding,
    emptyFloor,
    emptyApartment,
    emptyLandmark,
    emptyFullName,
    emptyMobileNumber,
    emptyAddressType,
    emptyCourier,
    emptyDeliveryType,
};
std::string rawValue(AddressErrorMessages value);
template <>
struct EnumCases<AddressErrorMessages> {
    static constexpr AddressErrorMessages all[] = {AddressErrorMessages::lcoationNotFetched, AddressErrorMessages::emptyGovernorate, AddressErrorMessages::emptyCity, AddressErrorMessages::emptyArea, AddressErrorMessages::emptyStreet, AddressErrorMessages::emptyBuilding, AddressErrorMessages::emptyFloor, AddressErrorMessages::emptyApartment, AddressErrorMessages::emptyLandmark, AddressErrorMessages::emptyFullName, AddressErrorMessages::emptyMobileNumber, AddressErrorMessages::emptyAddressType, AddressErrorMessages::emptyCourier, AddressErrorMessages::emptyDeliveryType};
};

/// The step that the two-step checkout progress header marks.
enum class CheckoutState { address, payment };
std::string rawValue(CheckoutState value);
template <>
struct EnumCases<CheckoutState> {
    static constexpr CheckoutState all[] = {CheckoutState::address, CheckoutState::payment};
};

/// Nib names (and reuse identifiers) of the address screens' cells.
struct ManageAddressTableCells {
    static const std::string addressDetails;
    static const std::string map;
    static const std::string textInput;
    static const std::string multipleTextInput;
    static const std::string defaultAddress;
    static const std::string radioButtons;
    static const std::string nearByAddressDetails;
    static const std::string selectAddress;
    static const std::string nextAction;
    static const std::string searchedLocation;
    static const std::string addAddressSectionHeader;
};

struct AddressConstants {
    /// The separator between the parts of a saved-address text; a plain text, not a pattern.
    static const std::string addressRegex;
};

/// Relative paths of the gateway's address and courier endpoints.
struct ManageAddressAPIs {
    static const std::string addEditAddress;
    static const std::string findCourier;
};

struct MapHelper {
    static const float zoom;
};

/// User-defaults keys of the device's last location.
struct Location {
    static const std::string latitude;
    static const std::string longitude;
};

struct ProductDetails {
    static const std::string sku;
};

} // namespace vorek
