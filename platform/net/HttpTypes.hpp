#pragma once
// Value types of the HTTP facility: methods, parameter encodings, header sets and failures.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete, Patch, Head, Options };

/// The method's wire name ("GET", "POST", ...).
std::string methodName(HttpMethod method);

/// How request parameters travel: in the URL's query string or as one JSON object in the body.
enum class ParameterEncoding { URLQuery, JSONBody };

/// An ordered set of header name and value pairs.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The URL-loading error domain and its well-known codes (transport failures).
inline constexpr const char* URLErrorDomain = "NSURLErrorDomain";
namespace URLError {
inline constexpr long unknown = -1;
inline constexpr long cancelled = -999;
inline constexpr long badURL = -1000;
inline constexpr long timedOut = -1001;
inline constexpr long unsupportedURL = -1002;
inline constexpr long cannotFindHost = -1003;
inline constexpr long cannotConnectToHost = -1004;
inline constexpr long networkConnectionLost = -1005;
inline constexpr long dnsLookupFailed = -1006;
inline constexpr long httpTooManyRedirects = -1007;
inline constexpr long notConnectedToInternet = -1009;
inline constexpr long badServerResponse = -1011;
inline constexpr long userAuthenticationRequired = -1013;
inline constexpr long cannotDecodeContentData = -1016;
inline constexpr long dataLengthExceedsMaximum = -1103;
inline constexpr long secureConnectionFailed = -1200;
inline constexpr long serverCertificateUntrusted = -1202;
} // namespace URLError

/// The facility's own domain: a response refused by validation, a body that is not JSON, or a
/// request header that cannot be written as one line.
inline constexpr const char* HttpValidationErrorDomain = "platform.net.HttpValidation";
namespace HttpValidationError {
inline constexpr long unacceptableStatusCode = 1;
inline constexpr long unacceptableContentType = 2;
inline constexpr long missingContentType = 3;
inline constexpr long emptyResponseBody = 4;
inline constexpr long invalidJSON = 5;
inline constexpr long invalidHeader = 6;
} // namespace HttpValidationError

/// A failure of the facility: a domain, a code within it and a readable description.
struct NetError {
    std::string domain;
    long code = 0;
    std::string description;
    /// A transport failure after the request went out (some of it was written to the server): the
    /// server may have received it and acted on it. False when nothing left (refused connection,
    /// an address that cannot be formed or resolved, a request never started).
    bool requestSent = false;

    /// "Error Domain=<domain> Code=<code> \"<description>\"".
    std::string text() const;
};

/// What a response must satisfy before its body is parsed.
struct ResponseValidation {
    /// Accepted MIME types of a non-empty body (absent: any).
    std::optional<std::vector<std::string>> acceptableContentTypes;
    /// Accepted status codes, first up to but excluding second (absent: any).
    std::optional<std::pair<int, int>> acceptableStatusCodes;
};

} // namespace platform
