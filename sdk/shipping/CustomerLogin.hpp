#pragma once
// A customer login body filled from the run state, its factory, and an address-type look-up
// value. Both records code as JSON objects of optional texts.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class CustomerLogin {
public:
    /// Empty record (decoding).
    CustomerLogin() = default;
    /// The run's customer mobile number and password and the merchant's code, each "" when absent.
    static std::shared_ptr<CustomerLogin> fromRunState();

    std::optional<std::string> mobileNumber;
    std::optional<std::string> password;
    std::optional<std::string> merchantAccountNumber;
};

class RequestParamsAddressManager {
public:
    /// A login body filled from the run state at the moment of the call.
    static std::shared_ptr<CustomerLogin> customerLogin();
};

class AddressType {
public:
    AddressType() = default;
    AddressType(std::optional<std::string> id, std::optional<std::string> code,
                std::optional<std::string> namePrimaryLang, std::optional<std::string> nameSecondaryLang);

    std::optional<std::string> id;
    std::optional<std::string> code;
    std::optional<std::string> namePrimaryLang;
    std::optional<std::string> nameSecondaryLang;
};

void to_json(platform::Json& j, const CustomerLogin& value);
void from_json(const platform::Json& j, CustomerLogin& value);
void to_json(platform::Json& j, const AddressType& value);
void from_json(const platform::Json& j, AddressType& value);

} // namespace vorek
