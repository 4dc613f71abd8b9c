/*
 * Turns an endpoint path and a list of query pairs into a finished loyalty GET address. The public
 * builders differ only in path and pairs; the two history ones go through a shared paged helper,
 * and all of them end in build(), which joins, parses, appends and escapes in that order. Merchant
 * and mobile number are read from the shared initialize model on each call, so a URL reflects the
 * values held at that moment.
 */
#include "sdk/loyalty/LoyaltyParams.hpp"

#include "platform/foundation/URL.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace vorek {
namespace {
using QueryItems = std::vector<std::pair<std::string, std::string>>;

// The gateway reads a raw "+" in a query as a space; mobile numbers and merchant codes carry
// them, so every "+" of the finished URL goes out escaped.
std::string escapePlus(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // One character becomes three, so the result can outgrow the reserved size; "+20" comes
        // out as "%2B20".
        if (c == '+') out += "%2B";
        else out += c;
    }
    return out;
}

// Joins server address and path with nothing in between, so any separating slash has to come from
// the configured address.
std::string build(const std::string& path, const QueryItems& items) {
    auto url = parseRequestAddress(VorekSDKConfigurationManager::shared()->getServerAddress() + path);
    if (!url) return "";
    for (const auto& [key, value] : items) appendQueryItem(*url, key, value);
    // Escaping runs last, on the text of the whole URL; done on a value beforehand, the percent
    // sign of "%2B" could itself be encoded when the item is appended.
    return escapePlus(url->absoluteString());
}
} // namespace

// A missing merchant and a merchant without a code both give "", and callers still pass the key
// with that empty value.
std::string LoyaltyParams::getMerchantAccountNumber() {
    auto merchant = SDKInitializeModel::shared()->merchant;
    return merchant ? merchant->merchantCode().value_or("") : "";
}

std::string LoyaltyParams::getCustomerMobileNumber() {
    auto customer = SDKInitializeModel::shared()->customer;
    return customer ? customer->customerMobile().value_or("") : "";
}

// The page number is passed on without a range check.
std::string LoyaltyParams::pagedURL(const std::string& path, std::int64_t page) {
    return build(path, {{LoyaltyAPIKeys::merchantAccountNumber, getMerchantAccountNumber()},
                        {LoyaltyAPIKeys::mobileNumber, getCustomerMobileNumber()},
                        {LoyaltyAPIKeys::page, std::to_string(page)},
                        {LoyaltyAPIKeys::size, LoyaltyAPIKeys::sizeValue}});
}

std::string LoyaltyParams::urlToGetPointsHistory(std::int64_t page) {
    return pagedURL(LoyaltyAPIURLs::pointsHistory, page);
}

std::string LoyaltyParams::urlToGetVouchersHistory(std::int64_t page) {
    return pagedURL(LoyaltyAPIURLs::vouchersHistory, page);
}

std::string LoyaltyParams::urlToGetProgramVouchers() {
    return build(LoyaltyAPIURLs::programVouchers, {{LoyaltyAPIKeys::merchantAccountNumber, getMerchantAccountNumber()},
                                                   {LoyaltyAPIKeys::mobileNumber, getCustomerMobileNumber()}});
}

// Passes no query items, so the URL names neither merchant nor customer.
std::string LoyaltyParams::urlToGetCustomerInformation() {
    return build(LoyaltyAPIURLs::customerInformation, {});
}

// Defined here once: an inline definition would be constructed again in every
// translation unit that reads it.
const std::string LoyaltyAPIURLs::pointsHistory = "dodeduvo-api/api/merchant/promo/customer-points";
const std::string LoyaltyAPIURLs::vouchersHistory = "dodeduvo-api/api/merchant/promo/customer-vouchers";
const std::string LoyaltyAPIURLs::programVouchers = "dodeduvo-api/api/merchant/promo/program/vouchers";
const std::string LoyaltyAPIURLs::customerLogin = "dodeduvo-api/api/customers/login";
const std::string LoyaltyAPIURLs::voucherPurchase = "dodeduvo-api/api/merchant/promo/vouchers/buy";
const std::string LoyaltyAPIURLs::customerInformation = "dodeduvo-api/api/customers/auth-data";
const std::string LoyaltyAPIKeys::mobileNumber = "mobileNo";
const std::string LoyaltyAPIKeys::merchantAccountNumber = "merchantAccNo";
const std::string LoyaltyAPIKeys::size = "size";
const std::string LoyaltyAPIKeys::page = "page";
const std::string LoyaltyAPIKeys::sizeValue = "10";

} // namespace vorek
