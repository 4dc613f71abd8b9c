#include "sdk/api/ApiManager.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpRequest.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/api/ErrorObject.hpp"
#include "sdk/api/NetworkErrorMapping.hpp"
#include "sdk/api/SecretMasking.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/LaunchRun.hpp"

#include <algorithm>

namespace vorek {
namespace {

std::shared_ptr<VorekError> unparsedError(std::optional<NetworkError> networkError) {
    return VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed), rawValue(ErrorMessages::responseCouldNotBeParsed),
                            networkError);
}

// The gateway's error body, or code 102 when the body is no error object.
std::shared_ptr<VorekError> serverError(const std::optional<std::string>& data) {
    auto decoded = ErrorObject::decode(std::string_view(data ? *data : std::string()));
    if (!decoded) {
        platform::Console::print("*** ERROR *** " + decoded.error().message);
        return unparsedError(std::nullopt);
    }
    return VorekError::make(ErrorObject::getErrorCode(**decoded), ErrorObject::getErrorMessage(**decoded));
}

// The body's own "statusCode", only when it is an integer.
std::optional<std::int64_t> integerStatusCode(const platform::Json& object) {
    auto it = object.find("statusCode");
    if (it == object.end() || !it->is_number()) return std::nullopt;
    try {
        return platform::coding::Strict<std::int64_t>::get(*it);
    } catch (const platform::coding::DecodeFailure&) {
        return std::nullopt;
    }
}

void evaluateData(const platform::HttpResponse& response, const ApiCompletion& completion) {
    const bool logging = platform::Console::isListening();
    if (response.error) {
        if (logging) {
            platform::Console::print("RESPONSE ERROR: " + SecretMasking::text(response.error->text()));
            platform::Console::print(SecretMasking::responseDescription(response));
        }
        auto failure = unparsedError(makeNetworkError(*response.error));
        // Sent, and answered with nothing readable: a reset or cut answer, a time-out, or a
        // successful status whose body is no JSON. A refusal's status is an answer of its own.
        const int status = response.statusCode.value_or(0);
        failure->setAnswerLost(response.error->requestSent ||
                               (response.error->domain == platform::HttpValidationErrorDomain && status >= 200 && status < 300));
        completion(nullptr, response.data, failure);
        return;
    }
    const platform::Json& value = *response.value;
    if (logging) {
        platform::Console::print("RESPONSE: " + SecretMasking::jsonText(value));
        platform::Console::print("REQUEST:");
        platform::Console::print(SecretMasking::text(response.requestBody.value_or("")));
        if (response.data && isValidUTF8(*response.data)) platform::Console::print("JSONNNN: " + SecretMasking::text(*response.data));
    }

    if (response.statusCode != 200) {
        completion(nullptr, response.data, serverError(response.data));
        return;
    }
    if (!value.is_object()) {
        completion(nullptr, response.data, nullptr);
        return;
    }
    auto status = integerStatusCode(value);
    if (!status || *status == 200) {
        completion(response.value, response.data, nullptr);
        return;
    }
    completion(nullptr, response.data, serverError(response.data));
}

void evaluateDelete(const platform::HttpResponse& response, const ApiCompletion& completion) {
    if (platform::Console::isListening())
        platform::Console::print("Delete Response: " + SecretMasking::responseDescription(response));
    if (response.statusCode == 200) {
        completion(nullptr, response.data, nullptr);
        return;
    }
    std::optional<NetworkError> networkError;
    if (response.error) networkError = makeNetworkError(*response.error);
    completion(nullptr, response.data, unparsedError(networkError));
}

bool holdsControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// The header of `headers` that cannot go out as it stands: one with a control character (a CR or
// LF above all, which would end its line and start a header of the value's own) in its name or
// value. Every value a launch hands to a header (the customer's token) is checked here, whatever
// built the set.
const std::pair<std::string, std::string>* headerWithControlCharacter(const std::optional<platform::HttpHeaders>& headers) {
    if (!headers) return nullptr;
    for (const auto& header : *headers)
        if (holdsControlCharacter(header.first) || holdsControlCharacter(header.second)) return &header;
    return nullptr;
}

} // namespace

void ApiManager::makeApiCall(const std::string& with, platform::HttpMethod method, const platform::Json& params,
                             const std::optional<platform::HttpHeaders>& headers, ApiCompletion completion) {
    // A read asked by what is left of a closed launch would be dropped on landing: it is not sent.
    if (LaunchRun::continuesClosedRead()) return;
    if (const auto* refused = headerWithControlCharacter(headers)) {
        // Nothing goes out: the caller hears "Invalid Request" on a later turn, as every outcome.
        if (platform::Console::isListening()) {
            const std::string header = holdsControlCharacter(refused->first) ? "a header" : "the header \"" + refused->first + "\"";
            platform::Console::print("Request: " + platform::methodName(method) + " " + SecretMasking::url(with) +
                                     " (not sent: " + header + " holds a control character)");
        }
        platform::MainQueue::shared().async([completion = std::move(completion)] {
            if (completion)
                completion(nullptr, std::nullopt,
                           VorekError::make(rawValue(ErrorCode::invalidRequest), rawValue(ErrorMessages::invalidRequest)));
        });
        return;
    }
    auto encoding = method == platform::HttpMethod::Get ? platform::ParameterEncoding::URLQuery
                                                        : platform::ParameterEncoding::JSONBody;
    auto request = BaseApiManager::shared()->getDataRequest(with, params, method, encoding, headers);
    // The answer belongs to the launch this request is built for (LaunchRun): handled inside it,
    // or dropped once that launch was closed or replaced and the answer only reads.
    completion = LaunchRun::answerFor(std::move(completion), with);
    if (method == platform::HttpMethod::Delete) executeDeleteRequest(request, std::move(completion));
    else executeDataRequest(request, std::move(completion));
}

void ApiManager::makeApiCall(const std::string& with, ApiCompletion completion) {
    makeApiCall(with, platform::HttpMethod::Post, platform::Json::object(), std::nullopt, std::move(completion));
}

void ApiManager::executeDataRequest(const std::shared_ptr<platform::HttpRequest>& request, ApiCompletion completion) {
    platform::ResponseValidation validation;
    validation.acceptableContentTypes = std::vector<std::string>{"application/json"};
    request->responseJSON(validation, [completion = std::move(completion)](const platform::HttpResponse& response) {
        // Evaluated one turn later, after whatever the delivery turn has queued.
        platform::MainQueue::shared().async([response, completion] {
            if (completion) evaluateData(response, completion);
        });
    });
}

void ApiManager::executeDeleteRequest(const std::shared_ptr<platform::HttpRequest>& request, ApiCompletion completion) {
    platform::ResponseValidation validation;
    validation.acceptableStatusCodes = std::make_pair(200, 299);
    request->responseJSON(validation, [completion = std::move(completion)](const platform::HttpResponse& response) {
        if (completion) evaluateDelete(response, completion);
    });
}

} // namespace vorek
