#pragma once
// One prepared request of the shared session. It starts when a response handler is registered.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpResponse.hpp"
#include "platform/net/HttpTypes.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class HttpSession;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    HttpMethod method() const { return method_; }
    /// The final URL (query parameters included).
    const std::string& url() const { return url_; }
    const HttpHeaders& headers() const { return headers_; }
    /// The body to send, absent for none.
    const std::optional<std::string>& body() const { return body_; }
    /// The time-out in seconds fixed when the request was made.
    double timeout() const { return timeout_; }
    /// Asks for the request's own time-out (before the start); a limit the session injects for
    /// tests (`HttpSession::setTimeoutOverride`) still wins.
    void setTimeout(double seconds);
    /// A failure found while preparing (a malformed URL, parameters that cannot be encoded).
    const std::optional<NetError>& preparationError() const { return preparationError_; }
    /// One line: method and URL.
    std::string description() const;

    /// Whether the facility follows redirects itself (it does unless turned off before the start);
    /// without, a redirect is delivered as it came, its Location among the headers.
    bool followsRedirects() const { return followsRedirects_; }
    void setFollowsRedirects(bool follows) { followsRedirects_ = follows; }
    /// The largest body accepted, in bytes (none: no limit); a longer body fails the request with
    /// URLError::dataLengthExceedsMaximum.
    const std::optional<std::size_t>& maximumBodyBytes() const { return maximumBodyBytes_; }
    void setMaximumBodyBytes(std::optional<std::size_t> bytes) { maximumBodyBytes_ = bytes; }

    /// Validates the response, parses its body as JSON and delivers the outcome on the main queue.
    /// Starts the request; call once.
    void responseJSON(ResponseValidation validation, Handler handler);
    /// Validates the response and delivers it on the main queue with its body as bytes, unparsed.
    /// Starts the request; call once.
    void responseData(ResponseValidation validation, Handler handler);

private:
    friend class HttpSession;
    HttpRequest() = default;

    std::weak_ptr<HttpSession> session_;
    HttpMethod method_ = HttpMethod::Get;
    std::string url_;
    HttpHeaders headers_;
    std::optional<std::string> body_;
    double timeout_ = 60;
    std::optional<NetError> preparationError_;
    std::string hostKey_;  // "scheme|host|port|" of the URL, read when the URL is checked
    std::string wireURL_;  // the URL as it goes out: without user-info, set when the URL is checked
    bool followsRedirects_ = false;  // gateway calls never follow; a caller that judges redirects itself may
    std::optional<std::size_t> maximumBodyBytes_;
    bool started_ = false;
};

} // namespace platform
