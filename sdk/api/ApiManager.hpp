#pragma once
// The library's one HTTP client. Every call completes exactly once, on the main thread, with
// either the parsed JSON object (success only when the HTTP status and the body's own
// "statusCode" say 200) or a VorekError; the body bytes come along whenever they arrived.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpTypes.hpp"
#include "sdk/api/BaseApiManager.hpp"
#include "sdk/api/VorekError.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

/// (dictionary, body bytes, error): the parsed JSON object on success, else null.
using ApiCompletion = std::function<void(std::shared_ptr<const platform::Json> dictionary,
                                         std::optional<std::string> data, std::shared_ptr<VorekError> error)>;

class ApiManager : public BaseApiManager {
public:
    /// Sends one request: GET parameters go into the URL query, every other method's into a JSON
    /// body; DELETE answers follow their own rules. A header whose name or value holds a control
    /// character (CR, LF, NUL, ...) sends nothing: the call completes with 9944 "Invalid Request".
    /// Call on the main thread.
    static void makeApiCall(const std::string& with, platform::HttpMethod method, const platform::Json& params,
                            const std::optional<platform::HttpHeaders>& headers, ApiCompletion completion);
    /// A POST with no parameters and no headers.
    static void makeApiCall(const std::string& with, ApiCompletion completion);

private:
    static void executeDeleteRequest(const std::shared_ptr<platform::HttpRequest>& request, ApiCompletion completion);
    static void executeDataRequest(const std::shared_ptr<platform::HttpRequest>& request, ApiCompletion completion);
};

} // namespace vorek
