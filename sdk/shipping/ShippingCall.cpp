/*
 * Connects the shipping services to the shared API client: it builds the full url, sends the
 * request with the standard headers, and makes the errors the services answer with.
 */
#include "sdk/shipping/ShippingCall.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/APIHeader.hpp"
#include "sdk/api/ApiManager.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

namespace vorek::shipping_call {

std::string url(const std::string& path) { return VorekSDKConfigurationManager::shared()->getServerAddress() + path; }

void send(const std::string& url, platform::HttpMethod method, const platform::Json& params, ReplyHandler handler) {
    // The parsed JSON is dropped and the raw text passed on, so that a service can decode it into
    // its own record with decodeBody. Body and error are both handed over as they come, and no
    // queue switch is made here.
    ApiManager::makeApiCall(url, method, params, APIHeader::getAPIHeader(),
                            [handler = std::move(handler)](std::shared_ptr<const platform::Json>,
                                                           std::optional<std::string> data, ErrorPtr error) {
                                handler(data, std::move(error));
                            });
}

ErrorPtr responseNotParsed() {
    return VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed),
                            rawValue(ErrorMessages::responseCouldNotBeParsed));
}

ErrorPtr parametersMissing(const std::string& message) {
    return VorekError::make(rawValue(ErrorCode::parametersMissing), message);
}

void later(std::function<void()> task) { platform::MainQueue::shared().async(std::move(task)); }

} // namespace vorek::shipping_call
