/*
 * Holds the replaceable manager behind a mutex and turns call inputs into a request on the shared
 * HTTP session. getDataRequest first sets up the session, then creates the request, and only then
 * describes it on the console. A request that could not be prepared is still returned, with its
 * error inside, so the caller handles both cases in one way.
 */
#include "sdk/api/BaseApiManager.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/net/HttpSession.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/SecretMasking.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <mutex>

namespace vorek {
namespace {
struct SharedSlot {
    std::mutex mutex;
    std::shared_ptr<BaseApiManager> manager;
};
SharedSlot& slot() {
    // Created on first use and never deleted, so it can still be used while other statics are
    // destroyed. The reset hook is registered in the same initializer, hence only once.
    static SharedSlot* s = [] {
        auto* created = new SharedSlot();
        platform::RunReset::registerHook("vorek.BaseApiManager", [] { BaseApiManager::setShared(nullptr); });
        return created;
    }();
    return *s;
}
} // namespace

std::shared_ptr<BaseApiManager> BaseApiManager::shared() {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    // Null means "use the default": after setShared(nullptr) the next call creates a fresh
    // BaseApiManager. The lock keeps two threads from each creating one, and the returned pointer
    // keeps a manager alive even if it is replaced meanwhile.
    if (!s.manager) s.manager = std::make_shared<BaseApiManager>();
    return s.manager;
}

void BaseApiManager::setShared(std::shared_ptr<BaseApiManager> manager) {
    auto& s = slot();
    std::lock_guard lock(s.mutex);
    s.manager = std::move(manager);
}

std::shared_ptr<platform::HttpRequest> BaseApiManager::getDataRequest(const std::string& url, const platform::Json& params,
                                                                      platform::HttpMethod method,
                                                                      platform::ParameterEncoding encoding,
                                                                      const std::optional<platform::HttpHeaders>& headers) {
    auto session = platform::HttpSession::shared();
    // Both settings belong to the shared session, so they are applied again before each request is
    // created.
    session->setTimeoutInterval(requestTimeout);
    session->setCertificateAuthorityFile(VorekSDKConfigurationManager::shared()->certificateAuthorityFile);
    auto request = session->request(url, method, params, encoding, headers);
    // A builder hands on an address that did not parse as the empty text: the lines show the
    // address it attempted, and say that nothing goes out.
    const auto attempted = takeUnparsedRequestAddress();
    if (!platform::Console::isListening()) return request;
    // The attempted address stands in only for an empty url; a url with text is always shown as
    // given.
    const bool showsAttempted = url.empty() && attempted;
    std::string notSent;
    if (const auto& error = request->preparationError())
        notSent = " (not sent: " + (showsAttempted ? std::string("the address is not a URL") : error->description) + ")";
    platform::Console::print("url: " + SecretMasking::url(showsAttempted ? *attempted : url));
    platform::Console::print("Headers: " + SecretMasking::headersText(headers));
    platform::Console::print("Params: " + SecretMasking::jsonText(params));
    platform::Console::print("Request: " + platform::methodName(request->method()) + " " +
                             SecretMasking::url(showsAttempted ? *attempted : request->url()) + notSent);
    return request;
}

} // namespace vorek
