#pragma once
// The outcome of one request as the facility delivers it on the main queue.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpTypes.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpResponse {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// The body that was sent (absent when none was).
    std::optional<std::string> requestBody;
    /// Absent when no HTTP response came back.
    std::optional<int> statusCode;
    HttpHeaders headers;
    /// The response body bytes (absent when none arrived).
    std::optional<std::string> data;
    /// The facility's failure; absent on success.
    std::optional<NetError> error;
    /// On success, the parsed JSON value (top-level fragments allowed).
    std::shared_ptr<const Json> value;

    /// The response's MIME type (Content-Type without parameters, lower case), empty when absent.
    std::string mimeType() const;
    /// A multi-line account of request, status, headers and body. Callers mask it before printing.
    std::string debugDescription() const;
};

} // namespace platform
