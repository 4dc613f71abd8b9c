#pragma once
// A payment method the merchant's account allows, with the fee rules the checkout applies to it.
// Shared by reference: a row that rewrites `name` or `balance` is seen by every holder of the
// merchant record.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One fee tier of a payment method (the checkout uses tiers whose `feesTypeLookup` is "CAF").
struct PaymentMethodExtraFees {
    std::optional<std::int64_t> id;
    std::optional<double> minTierAmount;
    std::optional<double> maxTierAmount;
    std::optional<double> fixedFees;
    std::optional<double> percentageFees;
    std::optional<double> minPercentageFees;
    std::optional<double> maxPercentageFees;
    std::optional<std::string> feesTypeLookup;
};

/// One element of the merchant record's `paymentMethods`; made only by decoding.
class PaymentMethods {
public:
    virtual ~PaymentMethods() = default;

    std::optional<std::string> code;
    std::optional<bool> enable;
    std::optional<std::int64_t> id;
    std::optional<std::string> name;
    std::optional<bool> selected;
    std::optional<double> fixedFees;
    std::optional<double> maxPercentageFees;
    std::optional<double> minPercentageFees;
    std::optional<double> percentageFees;
    std::optional<double> balance;
    /// When present (even empty) the tiers replace the method's own fee fields.
    std::optional<std::vector<PaymentMethodExtraFees>> paymentMethodExtraFees;

    /// The percentage fee of `orderAmount`, held between `min` and `max` (both amounts). Uses
    /// only its arguments; any absent argument gives 0. The fixed fee is the caller's to add.
    virtual double getPercentage(std::optional<double> percentage, std::optional<double> min,
                                 std::optional<double> max, std::optional<double> orderAmount) const;
};

void to_json(platform::Json& j, const PaymentMethodExtraFees& value);
void from_json(const platform::Json& j, PaymentMethodExtraFees& value);
void to_json(platform::Json& j, const PaymentMethods& value);
void from_json(const platform::Json& j, PaymentMethods& value);

} // namespace vorek
