#pragma once
// A saved delivery address, and the key details of its parts (governorate, city, area, street,
// address type). The `address` text holds eight parts (governorate, city, area, street,
// building, floor, apartment, landmark) joined by " $#!$ ".
#include "platform/foundation/Json.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

struct KeyDetails {
    std::optional<long long> id;
    std::optional<std::string> code;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;

    /// The primary name when the app language is exactly "EN", else the secondary one; "" when
    /// the chosen name is absent (no fall-back). Asked anew at every read.
    std::string nameToDisplay() const;
};

void to_json(platform::Json& j, const KeyDetails& details);
void from_json(const platform::Json& j, KeyDetails& details);

class AddressList {
public:
    /// Arguments of the local initialiser. `governorate`, `city`, `area` and `street` count only
    /// when they hold a std::shared_ptr to a Governorate, City, Area and Street record.
    struct FromLookups {
        std::optional<bool> isDefault;
        std::optional<long long> id;
        std::any governorate;
        std::any city;
        std::any area;
        std::any street;
        std::optional<bool> isDefaultAddress;
        std::optional<std::string> receiverName;
        std::optional<double> latitude;
        std::optional<double> longitude;
        std::optional<std::string> receiverMobile;
        std::optional<std::string> building;
        std::optional<std::string> floor;
        std::optional<std::string> apartment;
        std::optional<std::string> landmark;
        std::optional<std::string> addressType;
    };

    AddressList() = default;
    /// An address built from the form's look-up records; every field stays absent unless
    /// governorate, city and area are records of the right kinds.
    explicit AddressList(const FromLookups& args);
    virtual ~AddressList() = default;
    AddressList(const AddressList&) = default;
    AddressList& operator=(const AddressList&) = default;

    std::optional<bool> isDefault;
    std::optional<long long> id;
    /// The address parts joined into one text.
    std::optional<std::string> address;
    std::optional<KeyDetails> addressType;
    std::optional<KeyDetails> area;
    std::optional<KeyDetails> city;
    std::optional<KeyDetails> governorate;
    std::optional<KeyDetails> street;
    /// Coded as "default".
    std::optional<bool> isDefaultAddress;
    std::optional<std::string> receiverName;
    std::optional<std::string> status;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<std::string> receiverMobile;
    std::optional<std::string> type;

    /// `address` with every "$#!$" replaced by ",".
    virtual std::string addressToDisplay() const;
    /// The fifth to eighth parts of `address` as stored (blanks kept); "" when there are fewer parts.
    virtual std::string building() const;
    virtual std::string floor() const;
    virtual std::string apartment() const;
    virtual std::string landmark() const;

private:
    std::string part(std::size_t index) const;
};

void to_json(platform::Json& j, const AddressList& address);
void from_json(const platform::Json& j, AddressList& address);

} // namespace vorek
