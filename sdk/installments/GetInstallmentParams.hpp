#pragma once
// The address of the merchant's bank installment-plan list (the request carries the account
// number in its URL; as a record the type is a one-field body nothing sends).
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace vorek {

class GetInstallmentParams {
public:
    /// `accountNumber` set to the launch merchant code, the empty text when there is none.
    GetInstallmentParams();
    virtual ~GetInstallmentParams() = default;

    std::optional<std::string> accountNumber;

    /// Server address + plans path + "accountNumber" = the launch merchant code (empty text when
    /// absent), every "+" of the result written "%2B"; the empty text when it does not parse.
    static std::string urlToGetInstallments();

private:
    static std::string getMerchantAccountNumber();
};

void to_json(platform::Json& j, const GetInstallmentParams& value);
void from_json(const platform::Json& j, GetInstallmentParams& value);

} // namespace vorek
