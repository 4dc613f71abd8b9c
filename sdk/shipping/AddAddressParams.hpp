#pragma once
// The body with which the address service saves an address: POST for a new one, PUT (with the
// saved address's "id") for a change. Built from the look-up records the form chose, or from ids.
#include "platform/foundation/Json.hpp"

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

/// An id-and-code pair of a place or an address type; the id travels as JSON text.
struct AddressTypee {
    std::optional<std::string> id;
    std::optional<std::string> code;
};

class AddAddressParams {
public:
    /// Arguments of the initialiser with ids (texts and ids in place of look-up records).
    struct WithIds {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<std::string> governorate;
        std::optional<std::string> governorateId;
        std::optional<std::string> city;
        std::optional<std::string> cityId;
        std::optional<std::string> area;
        std::optional<std::string> areaId;
        std::optional<std::string> street;
        std::optional<std::string> streetId;
        std::optional<std::string> building;
        std::optional<std::string> floor;
        std::optional<std::string> apartment;
        std::optional<std::string> landmark;
        std::optional<std::string> userName;
        std::optional<std::string> mobilePhoneNumber;
        std::optional<bool> isDefaultAddress;
        std::optional<std::string> addressType;
        std::optional<std::string> addressTypeId;
        std::optional<std::int64_t> addressId;
    };

    /// Arguments of the initialiser with look-up records. `governorate`, `city`, `area` and
    /// `street` count only when they hold a std::shared_ptr to a Governorate, City, Area and Street.
    struct WithRecords {
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::any governorate;
        std::any city;
        std::any area;
        std::any street;
        std::optional<std::string> building;
        std::optional<std::string> floor;
        std::optional<std::string> apartment;
        std::optional<std::string> landmark;
        std::optional<std::string> userName;
        std::optional<std::string> mobilePhoneNumber;
        std::optional<bool> isDefaultAddress;
        std::optional<std::string> addressType;
        std::optional<std::string> addressTypeId;
        std::optional<std::int64_t> addressId;
    };

    AddAddressParams() = default;  // decoding only
    explicit AddAddressParams(const WithIds& args);
    /// Every field stays absent when a look-up value is missing or of another kind.
    explicit AddAddressParams(const WithRecords& args);
    virtual ~AddAddressParams() = default;

    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<AddressTypee> city;
    std::optional<AddressTypee> area;
    std::optional<AddressTypee> street;
    std::optional<std::string> building;
    std::optional<std::string> floor;
    std::optional<std::string> apartment;
    std::optional<std::string> landmark;  // never coded: it reaches the gateway inside `address`
    std::optional<std::string> receiverName;
    std::optional<std::string> mobilePhoneNumber;  // "receiverMobile"
    std::optional<bool> isDefaultAddress;          // "isDefault"
    std::optional<std::string> addressType;        // "address_type"
    std::optional<std::int64_t> addressId;         // "id"
    std::optional<AddressTypee> governorate;
    std::optional<std::string> address;
    std::optional<AddressTypee> addressTypee;  // "addressType"

private:
    void fillCommon(std::optional<double> latitude, std::optional<double> longitude,
                    std::optional<std::string> userName, std::optional<std::string> mobilePhoneNumber,
                    std::optional<bool> isDefaultAddress, std::optional<std::int64_t> addressId);
};

void to_json(platform::Json& j, const AddressTypee& value);
void from_json(const platform::Json& j, AddressTypee& value);
void to_json(platform::Json& j, const AddAddressParams& value);
void from_json(const platform::Json& j, AddAddressParams& value);

} // namespace vorek
