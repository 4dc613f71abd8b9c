#pragma once
// The body of a voucher purchase: which offer of which program, for which customer and merchant,
// paid from which points account. It carries no signature.
#include "platform/foundation/Json.hpp"
#include "sdk/loyalty/WalletAccounts.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

/// Voucher purchase request body; absent fields are left out of the JSON object.
class CreateVoucherModel {
public:
    struct Fields {
        std::optional<std::int64_t> loyaltyProgramID{};
        std::optional<std::int64_t> offerID{};
        std::optional<std::int64_t> voucherAmount{};
        std::optional<std::string> customerIdentifier{};
        std::optional<std::string> merchantAccountNumber{};
        std::optional<WalletAccounts> walletAccount{};
    };
    explicit CreateVoucherModel(Fields fields);
    virtual ~CreateVoucherModel() = default;
    virtual void encode(platform::Json& j) const;

    std::optional<std::int64_t> loyaltyProgramID;
    std::optional<std::int64_t> offerID;
    std::optional<std::int64_t> voucherAmount;
    std::optional<std::string> customerIdentifier;
    std::optional<std::string> merchantAccountNumber;
    std::optional<WalletAccounts> walletAccount;

private:
    CreateVoucherModel() = default;
    template <class T>
    friend struct platform::coding::Strict;
};

void to_json(platform::Json& j, const CreateVoucherModel& v);
void from_json(const platform::Json& j, CreateVoucherModel& v);

} // namespace vorek
