#include "platform/net/HttpRequest.hpp"

#include "platform/net/HttpSession.hpp"

namespace platform {

std::string HttpRequest::description() const { return methodName(method_) + " " + url_; }

void HttpRequest::responseJSON(ResponseValidation validation, Handler handler) {
    if (started_) return;
    started_ = true;
    auto session = session_.lock();
    if (!session) session = HttpSession::shared();
    session->start(shared_from_this(), std::move(validation), std::move(handler));
}

} // namespace platform
