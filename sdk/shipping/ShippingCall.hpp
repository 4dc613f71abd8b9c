#pragma once
// The one road of the address, shipping and billing services to the gateway: the server address
// plus a path, the standard headers, and a reply handed over exactly once on the main queue.
// For .cpp files only (it brings in the full JSON library).
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Expected.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/net/HttpTypes.hpp"
#include "sdk/api/EncodableDictionary.hpp"
#include "sdk/api/VorekError.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek::shipping_call {

using ErrorPtr = std::shared_ptr<VorekError>;
/// (raw body, error): the error of the HTTP client unchanged, or none.
using ReplyHandler = std::function<void(const std::optional<std::string>& body, ErrorPtr error)>;

/// The configured server address followed directly by `path`.
std::string url(const std::string& path);

/// Sends one request with the standard headers; `handler` runs once, on the main queue.
void send(const std::string& url, platform::HttpMethod method, const platform::Json& params, ReplyHandler handler);

/// Code 102, "Response could not be parsed".
ErrorPtr responseNotParsed();
/// Code 103 with `message`.
ErrorPtr parametersMissing(const std::string& message);

/// Runs `task` on a later turn of the main queue (answers given without a request).
void later(std::function<void()> task);

/// The record a reply body holds; code 102 when there is no body or it does not decode. With
/// `log`, a decoding failure is written to the console as "*** ERROR *** " and its description.
template <class T>
platform::Expected<T, ErrorPtr> decodeBody(const std::optional<std::string>& body, bool log) {
    if (!body) return platform::unexpected(responseNotParsed());
    auto decoded = platform::coding::decode<T>(std::string_view(*body));
    if (!decoded) {
        if (log) platform::Console::print("*** ERROR *** " + decoded.error().message);
        return platform::unexpected(responseNotParsed());
    }
    return std::move(decoded.value());
}

/// The request record's JSON object, or none (then nothing is sent and the caller gets 102).
template <class T>
std::optional<platform::Json> body(const T& record) {
    return dictionary(record);
}

} // namespace vorek::shipping_call
