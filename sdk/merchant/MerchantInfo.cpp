/*
 * Builds the merchant-information address, sends the request and hands the decoded record, or a
 * part of it, to a completion. getMerchantInfo does the network work; the payment-method and
 * shipping queries call it and narrow its result, so each of them costs a request of its own.
 * Errors pass through unchanged with an empty result. The callbacks capture only the completion,
 * not this object.
 */
#include "sdk/merchant/MerchantInfo.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URLComponents.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/api/MerchantAPIs.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/ServiceDecoding.hpp"
#include "sdk/core/Feedback.hpp"

#include <cctype>
#include <cstdio>

namespace vorek {
namespace {

// Compared exactly, so "mandatory" in lower case does not count as shipping.
const std::string kShippingAllowed = "Mandatory";

// Escapes every byte outside the ASCII letters and digits. Non-ASCII letters are escaped too
// (as their UTF-8 bytes), so the address stays a valid URL; the gateway decodes both alike.
std::string escapeMerchantCode(const std::string& code) {
    std::string out;
    for (unsigned char c : code) {
        // std::isalnum depends on the locale and may accept high bytes as letters; the second test
        // keeps those escaped.
        if (std::isalnum(c) && c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the terminator. As c is unsigned it never needs a
            // third digit: "-" is 0x2D, so "AB-1" becomes "AB%2D1".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}

} // namespace

std::shared_ptr<MerchantInfo> MerchantInfo::shared() {
    // Created on the first call; C++ guarantees that concurrent first calls still make one
    // instance.
    static auto instance = std::make_shared<MerchantInfo>();
    return instance;
}

std::string MerchantInfo::urlToGetMerchantInfo() {
    auto url = parseRequestAddress(VorekSDKConfigurationManager::shared()->getServerAddress() + MerchantAPIs::merchantInfo);
    if (!url) return {};
    auto components = platform::URLComponents::fromString(url->absoluteString());
    if (!components) return {};
    // The code goes escaped more strictly than the query's own rules (all but letters and digits),
    // and is added as it is: the finished URL is never decoded back.
    std::string item = "accountNumber";
    // Without a merchant or a code the parameter is still sent, as a bare "accountNumber" with no
    // equals sign.
    if (auto merchant = SDKInitializeModel::shared()->merchant; merchant && merchant->merchantCode())
        item += "=" + escapeMerchantCode(*merchant->merchantCode());
    const auto query = components->percentEncodedQuery();
    // Keeps a query already in the address: "a=1" becomes "a=1&accountNumber=AB%2D1". The
    // percent-encoded setter matters, since escaping again would turn "%2D" into "%252D".
    components->setPercentEncodedQuery(query && !query->empty() ? *query + "&" + item : item);
    return components->string();
}

void MerchantInfo::getMerchantInfo(MerchantCompletion completion) {
    ApiManager::makeApiCall(urlToGetMerchantInfo(), platform::HttpMethod::Get, platform::Json::object(),
                            APIHeader::getAPIHeader(),
                            [completion = std::move(completion)](std::shared_ptr<const platform::Json> dictionary,
                                                                 std::optional<std::string> data, auto error) {
                                // The request's own error is reported before any decoding is
                                // tried, and each branch runs the completion once.
                                if (error) return completion(nullptr, error);
                                auto decoded = decodeReply<Merchant>(dictionary, data);
                                if (!decoded) return completion(nullptr, decoded.error());
                                completion(std::make_shared<Merchant>(std::move(*decoded)), nullptr);
                            });
}

void MerchantInfo::getAvailablePaymentMethods(PaymentMethodsCompletion completion) {
    getMerchantInfo([completion = std::move(completion)](std::shared_ptr<Merchant> merchant, std::shared_ptr<VorekError> error) {
        if (error) return completion(std::nullopt, error);
        // No list together with no error means the record arrived without payment methods.
        completion(merchant ? merchant->paymentMethods : std::nullopt, nullptr);
    });
}

void MerchantInfo::isMerchantSupportsShipping(ShippingCompletion completion) {
    feedback().showLoader();
    getMerchantInfo([completion = std::move(completion)](std::shared_ptr<Merchant> merchant, std::shared_ptr<VorekError> error) {
        // Dismissed before the error check, so the loader opened above goes away on failure as
        // well as on success.
        feedback().dismissLoader();
        if (error) return completion(std::nullopt, error);
        // A missing status becomes an empty text and so answers false; an empty optional is given
        // only together with an error.
        const std::string status = merchant && merchant->shippingStatus ? *merchant->shippingStatus : std::string();
        completion(status == kShippingAllowed, nullptr);
    });
}

} // namespace vorek
