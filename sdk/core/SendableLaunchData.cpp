/*
 * Tests launch data piece by piece before it is put into a request body. `holdsUnsendableData`
 * looks only at what the `SentLaunchData` flags name and stops at the first piece that cannot be
 * sent. Cart lines are walked recursively through their add-ons.
 */
#include "sdk/core/SendableLaunchData.hpp"

#include "sdk/core/Extensions.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vorek {
namespace {

using CartLines = std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>;

// An absent text passes, since there is nothing to encode.
bool writable(const std::optional<std::string>& text) { return !text || isValidUTF8(*text); }

/// Whether every text a cart line carries to the gateway can be written into a request body.
bool isWritable(const ChargeItemsParamsModel& line) {
    if (!isValidUTF8(line.itemId) || !writable(line.charge_description) || !writable(line.imageUrl) ||
        !writable(line.variantCode) || !writable(line.earningRuleId) || !writable(line.specialRequest))
        return false;
    if (line.reservationCodes)
        for (const auto& code : *line.reservationCodes)
            if (!isValidUTF8(code)) return false;
    return true;
}

bool holdsUnsendableLine(const CartLines& lines) {
    if (!lines) return false;
    return std::any_of(lines->begin(), lines->end(), [](const auto& line) {
        // The null test must come first, as the other two read the line. The recursion ends at a
        // line without add-ons; a good line whose add-on has a null add-on is caught two levels
        // down.
        return !line || !isWritable(*line) || holdsUnsendableLine(line->addons);
    });
}

} // namespace

SentLaunchData SentLaunchData::checkout(bool withCart) {
    // The four texts are on in both cases, so `checkout(false)` still refuses a malformed email
    // but ignores a malformed cart line.
    return {.cart = withCart, .customerName = true, .customerEmail = true, .customerMobile = true, .merchantRefNum = true};
}

bool holdsUnsendableData(const CartLines& lines,
                         const std::shared_ptr<LaunchCustomerModel>& customer,
                         const std::shared_ptr<LaunchMerchantModel>& merchant, const SentLaunchData& sent) {
    if (sent.cart && holdsUnsendableLine(lines)) return true;
    if (customer) {
        if (sent.customerName && !writable(customer->customerName())) return true;
        if (sent.customerEmail && !writable(customer->customerEmail())) return true;
        if (sent.customerMobile && !writable(customer->customerMobile())) return true;
    }
    // A null merchant ends the expression at once with false, before `merchantRefNum()` is called.
    return merchant && sent.merchantRefNum && !writable(merchant->merchantRefNum());
}

} // namespace vorek
