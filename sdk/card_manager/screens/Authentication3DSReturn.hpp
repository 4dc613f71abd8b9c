#pragma once
// The end of a 3-D Secure step: recognising the library's return address among the pages the
// issuer's site navigates to, and reading the charge result from its query. Only the first
// return counts: the provisional start, the finished load and any later navigation of the same
// return page report nothing more.
#include "platform/foundation/URL.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include <optional>
#include <string>

namespace vorek {

class Authentication3DSReturn {
public:
    /// Whether `url`'s whole text begins with the return address (any query, any longer path).
    /// The return address ends its host with the path's "/", so a look-alike host never matches.
    static bool isReturnURL(const std::optional<platform::URL>& url);
    /// The charge result carried by a return address's query.
    static PaymentChargeResponse parsePaymentResponse(const platform::URL& url);
    /// Whether the query names a charge: a status that reads as a whole number, or a reference
    /// number. A return that names neither carries no result to read.
    static bool namesCharge(const platform::URL& url);

    /// The result of `current` when it is the first return seen; none otherwise.
    std::optional<PaymentChargeResponse> take(const std::optional<platform::URL>& current);
    bool hasReturned() const { return returned_; }

private:
    bool returned_ = false;
};

} // namespace vorek
