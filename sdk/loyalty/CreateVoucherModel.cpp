/*
 * Converts a voucher purchase body to and from a JSON object, with both directions using the same
 * six keys, so a key changed in one must change in the other.
 */
#include "sdk/loyalty/CreateVoucherModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <utility>

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

// Takes `fields` by value, so moving the strings and account out leaves an lvalue argument of the
// caller intact.
CreateVoucherModel::CreateVoucherModel(Fields fields)
    : loyaltyProgramID(fields.loyaltyProgramID),
      offerID(fields.offerID),
      voucherAmount(fields.voucherAmount),
      customerIdentifier(std::move(fields.customerIdentifier)),
      merchantAccountNumber(std::move(fields.merchantAccountNumber)),
      walletAccount(std::move(fields.walletAccount)) {}

void CreateVoucherModel::encode(platform::Json& j) const {
    // Drops whatever `j` held and makes a body with no fields set `{}` rather than null.
    j = platform::Json::object();
    putOptional(j, "loyaltyProgramId", loyaltyProgramID);
    putOptional(j, "offerId", offerID);
    putOptional(j, "voucherAmount", voucherAmount);
    putOptional(j, "customerIdentifier", customerIdentifier);
    putOptional(j, "merchantAccountNumber", merchantAccountNumber);
    putOptional(j, "walletAccount", walletAccount);
}

// Goes through the virtual `encode`, so a derived body passed by base reference still writes its
// own form.
void to_json(platform::Json& j, const CreateVoucherModel& v) { v.encode(j); }

void from_json(const platform::Json& j, CreateVoucherModel& v) {
    optional(j, "loyaltyProgramId", v.loyaltyProgramID);
    optional(j, "offerId", v.offerID);
    optional(j, "voucherAmount", v.voucherAmount);
    optional(j, "customerIdentifier", v.customerIdentifier);
    optional(j, "merchantAccountNumber", v.merchantAccountNumber);
    optional(j, "walletAccount", v.walletAccount);
}

} // namespace vorek
