/*
 * Recognises the address a 3-D Secure page returns to and reads a payment response from its query
 * values. The number helpers are strict: a text counts only if all of it is a number. A caller
 * passes addresses to take, which answers for the first matching one and remembers that it has
 * done so.
 */
#include "sdk/card_manager/screens/Authentication3DSReturn.hpp"

#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/Constants.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace vorek {
namespace {

// The classic locale fixes "." as the decimal point whatever the device's region. Leading blanks,
// trailing text and values out of range give none: "12.50" reads as 12.5, while "12.5x" stops
// before the end and is refused.
std::optional<double> decimal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::istringstream in(*text);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> std::noskipws >> value;
    if (in.fail() || !in.eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Accepts one optional sign and then digits only. The digits are checked first because strtoll
// would itself skip leading blanks and stop quietly at a trailing letter. A sign alone is refused.
std::optional<std::int64_t> wholeNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::size_t at = (text->front() == '+' || text->front() == '-') ? 1 : 0;
    if (at == text->size()) return std::nullopt;
    for (std::size_t i = at; i < text->size(); ++i)
        if ((*text)[i] < '0' || (*text)[i] > '9') return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look too large. "9223372036854775808" is one past the limit and gives none.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text->c_str(), &end, 10);
    if (errno == ERANGE) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

} // namespace

// Compares only the start, since the result values follow the fixed address as a query.
bool Authentication3DSReturn::isReturnURL(const std::optional<platform::URL>& url) {
    static const std::string expected = rawValue(PaymentURLs::return3DURL);
    return url && url->absoluteString().starts_with(expected);
}

// The expiration time is set to 0 and is not read from the address.
PaymentChargeResponse Authentication3DSReturn::parsePaymentResponse(const platform::URL& url) {
    auto text = [&url](const char* key) { return valueOf(url, key); };
    // A missing amount or status reads as zero; a present one that is no number reads as absent.
    auto amount = [&](const char* key) {
        auto value = text(key);
        return value ? decimal(value) : std::optional<double>(0.0);
    };
    auto status = text("statusCode");
    return PaymentChargeResponse({.merchantRefNumber = text("merchantRefNumber"),
                                  .statusDescription = text("statusDescription"),
                                  .customerMail = text("customerMail"),
                                  .type = text("type"),
                                  .referenceNumber = text("referenceNumber"),
                                  .customerProfileId = text("customerProfileId"),
                                  .expirationTime = 0.0,
                                  .paymentMethod = text("paymentMethod"),
                                  .customerMobile = text("customerMobile"),
                                  .signature = text("signature"),
                                  .statusCode = status ? wholeNumber(status) : std::optional<std::int64_t>(0),
                                  .vorekFees = amount("vorekFees"),
                                  .paymentAmount = amount("paymentAmount"),
                                  .orderAmount = amount("orderAmount"),
                                  .shippingFees = amount("shippingFees")});
}

// Looks at the address and not at the parsed response, where a missing status has already become 0
// and can't be told from a real one. Here a missing status does not count, and an empty reference
// number doesn't either.
bool Authentication3DSReturn::namesCharge(const platform::URL& url) {
    const auto reference = valueOf(url, "referenceNumber");
    return wholeNumber(valueOf(url, "statusCode")).has_value() || (reference && !reference->empty());
}

// Gives a response once per object. Addresses that do not match leave the flag alone, so a page
// may pass through several before the return; after the first match, repeats of it give none.
std::optional<PaymentChargeResponse> Authentication3DSReturn::take(const std::optional<platform::URL>& current) {
    if (returned_ || !isReturnURL(current)) return std::nullopt;
    returned_ = true;
    return parsePaymentResponse(*current);
}

} // namespace vorek
