#pragma once
// A saved delivery address, and the key details of its parts (governorate, city, area, street,
// address type).
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace vorek {

struct KeyDetails {
    std::optional<long long> id;
    std::optional<std::string> code;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;
};

void to_json(platform::Json& j, const KeyDetails& details);
void from_json(const platform::Json& j, KeyDetails& details);

class AddressList {
public:
    AddressList() = default;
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
};

void to_json(platform::Json& j, const AddressList& address);
void from_json(const platform::Json& j, AddressList& address);

} // namespace vorek
