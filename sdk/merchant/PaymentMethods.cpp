/*
 * Works out the percentage part of a payment method's fee and maps the method and its fee tiers to
 * and from JSON. Decoding fills the fee fields, but getPercentage does not read them: the caller
 * picks the values, from the method itself or from one of its tiers, and passes them in. The same
 * calculation therefore serves both sources. Writers and readers name the same keys and have to be
 * changed together.
 */
#include "sdk/merchant/PaymentMethods.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/DecimalAmount.hpp"

namespace vorek {

using namespace platform::coding;

// The percentage is in percent units, so 2.5 means 2.5 %: 508.5 times 2.5 is 1271.25, and a
// hundredth of that is 12.7125. With bounds 5 and 50 that is the fee, with 15 and 50 the result is
// 15, and with 5 and 10 it is 10.
double PaymentMethods::getPercentage(std::optional<double> percentage, std::optional<double> min,
                                     std::optional<double> max, std::optional<double> orderAmount) const {
    // Absent is not the same as zero: a missing maximum makes the whole fee 0 instead of lifting
    // the cap, while a present maximum of 0 caps a positive fee at 0.
    if (!percentage || !min || !max || !orderAmount) return 0;
    // The share on the decimal values (508.5 at 2.5 % is 12.7125 exactly), as the gateway computes
    // it; the double returned writes that decimal, to be rounded once with the fixed fee.
    const double fee = (DecimalAmount(*orderAmount) * DecimalAmount(*percentage)).hundredth().toDouble();
    if (*min <= fee && fee <= *max) return fee;
    // Tested before the minimum, so if the bounds cross, a fee above the maximum yields the
    // maximum.
    if (fee > *max) return *max;
    if (fee < *min) return *min;
    // Comparisons with a NaN are false, so a NaN fee fails the three tests above and is passed on
    // to the caller.
    return fee;  // not a number
}

void to_json(platform::Json& j, const PaymentMethodExtraFees& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "minTierAmount", v.minTierAmount);
    putOptional(j, "maxTierAmount", v.maxTierAmount);
    putOptional(j, "fixedFees", v.fixedFees);
    putOptional(j, "percentageFees", v.percentageFees);
    putOptional(j, "minPercentageFees", v.minPercentageFees);
    putOptional(j, "maxPercentageFees", v.maxPercentageFees);
    putOptional(j, "feesTypeLookup", v.feesTypeLookup);
}

void from_json(const platform::Json& j, PaymentMethodExtraFees& v) {
    optional(j, "id", v.id);
    optional(j, "minTierAmount", v.minTierAmount);
    optional(j, "maxTierAmount", v.maxTierAmount);
    optional(j, "fixedFees", v.fixedFees);
    optional(j, "percentageFees", v.percentageFees);
    optional(j, "minPercentageFees", v.minPercentageFees);
    optional(j, "maxPercentageFees", v.maxPercentageFees);
    optional(j, "feesTypeLookup", v.feesTypeLookup);
}

void to_json(platform::Json& j, const PaymentMethods& v) {
    j = platform::Json::object();
    putOptional(j, "code", v.code);
    putOptional(j, "enable", v.enable);
    putOptional(j, "id", v.id);
    putOptional(j, "name", v.name);
    putOptional(j, "selected", v.selected);
    putOptional(j, "fixedFees", v.fixedFees);
    putOptional(j, "maxPercentageFees", v.maxPercentageFees);
    putOptional(j, "minPercentageFees", v.minPercentageFees);
    putOptional(j, "percentageFees", v.percentageFees);
    putOptional(j, "balance", v.balance);
    // Absent and empty lists mean different things to the fee rules, so this has to stay an
    // optional and not be flattened to an empty list.
    putOptional(j, "paymentMethodExtraFees", v.paymentMethodExtraFees);
}

void from_json(const platform::Json& j, PaymentMethods& v) {
    optional(j, "code", v.code);
    optional(j, "enable", v.enable);
    optional(j, "id", v.id);
    optional(j, "name", v.name);
    optional(j, "selected", v.selected);
    optional(j, "fixedFees", v.fixedFees);
    optional(j, "maxPercentageFees", v.maxPercentageFees);
    optional(j, "minPercentageFees", v.minPercentageFees);
    optional(j, "percentageFees", v.percentageFees);
    optional(j, "balance", v.balance);
    optional(j, "paymentMethodExtraFees", v.paymentMethodExtraFees);
}

} // namespace vorek
