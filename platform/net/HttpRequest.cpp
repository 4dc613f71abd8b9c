/*
 * Starts a prepared request at most once and hands it to its session, which does the transfer.
 */
#include "platform/net/HttpRequest.hpp"

#include "platform/net/HttpSession.hpp"

namespace platform {

void HttpRequest::setTimeout(double seconds) {
    auto session = session_.lock();
    // Returning keeps the time-out the request was made with.
    if (session && session->timeoutOverride()) return;
    timeout_ = seconds;
}

std::string HttpRequest::description() const { return methodName(method_) + " " + url_; }

void HttpRequest::responseJSON(ResponseValidation validation, Handler handler) {
    // The flag is shared with responseData: after the first call to either, a further call returns
    // and its handler never runs.
    if (started_) return;
    started_ = true;
    auto session = session_.lock();
    if (!session) session = HttpSession::shared();
    session->start(shared_from_this(), std::move(validation), true, std::move(handler));
}

void HttpRequest::responseData(ResponseValidation validation, Handler handler) {
    if (started_) return;
    started_ = true;
    auto session = session_.lock();
    if (!session) session = HttpSession::shared();
    session->start(shared_from_this(), std::move(validation), false, std::move(handler));
}

} // namespace platform
