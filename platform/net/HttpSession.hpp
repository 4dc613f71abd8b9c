#pragma once
// The HTTP facility: one shared session over libcurl. The main run loop drives every transfer at
// once while it waits and keeps connections alive between calls; outcomes are delivered on the
// main queue, on a later turn than the call that started them. TLS peer and host verification
// are always on and cannot be turned off. Requests other than GET, HEAD and OPTIONS each go out
// on a fresh connection, so a kept-alive connection that turns out closed never makes the
// transport send them twice; redirects are not followed; a reply body larger than
// `maximumResponseSize` ends the transfer. When the run is reset, replies still owed to the last
// run are dropped (their transfers run out unseen, or never go out if nothing was sent yet) and the
// kept-alive connections close: at once, or when the last of those transfers has run out; until
// then the next run's requests go out on connections of their own.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpTypes.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    /// The shared default session; lives for the process.
    static std::shared_ptr<HttpSession> shared();
    ~HttpSession();

    /// The largest reply body accepted, in bytes; a larger one fails with dataLengthExceedsMaximum.
    static constexpr std::size_t maximumResponseSize = 8 * 1024 * 1024;
    /// Transfers in flight to one scheme, host and port; later ones wait, their time-out not yet running.
    static constexpr int maximumConnectionsPerHost = 6;

    /// The time-out of requests made from now on, in seconds.
    void setTimeoutInterval(double seconds);
    double timeoutInterval() const;
    /// A limit that replaces the time-out interval while set (tests inject short limits).
    /// Cleared by the run-reset hook.
    void setTimeoutOverride(std::optional<double> seconds);
    std::optional<double> timeoutOverride() const;
    /// A PEM file of certificate authorities trusted in place of the system's for requests started
    /// from now on (a gateway with its own authority); absent: the system's. Cleared by the run-reset hook.
    void setCertificateAuthorityFile(std::optional<std::string> path);
    std::optional<std::string> certificateAuthorityFile() const;

    /// Prepares a request: `params` (a JSON object) go into the URL query or the body as `encoding`
    /// says; a JSON body gets "Content-Type: application/json" unless `headers` name one. A header
    /// whose name or value holds a CR, LF or NUL is never sent: the request fails with
    /// HttpValidationError::invalidHeader.
    std::shared_ptr<HttpRequest> request(const std::string& url, HttpMethod method, const Json& params,
                                         ParameterEncoding encoding, const std::optional<HttpHeaders>& headers);

    /// Percent-encodes a query name or value (everything but the unreserved characters).
    static std::string percentEncode(const std::string& text);

private:
    friend class HttpRequest;
    struct Worker;
    HttpSession();
    void start(std::shared_ptr<HttpRequest> request, ResponseValidation validation, bool parseJSON, HttpRequest::Handler handler);

    std::unique_ptr<Worker> worker_;
};

} // namespace platform
