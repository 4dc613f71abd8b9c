#pragma once
// Creates the requests of the library's HTTP client. ApiManager reaches it through a
// replaceable shared instance, so a subclass can change how requests are made.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpTypes.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class BaseApiManager {
public:
    virtual ~BaseApiManager() = default;

    /// The instance whose getDataRequest every call goes through; RunReset restores the default.
    static std::shared_ptr<BaseApiManager> shared();
    static void setShared(std::shared_ptr<BaseApiManager> manager);

    /// Sets the shared session's time-out to 300 seconds, creates the request from exactly these
    /// inputs and writes the url, headers, params and request lines (masked) to the console.
    virtual std::shared_ptr<platform::HttpRequest> getDataRequest(const std::string& url, const platform::Json& params,
                                                                  platform::HttpMethod method,
                                                                  platform::ParameterEncoding encoding,
                                                                  const std::optional<platform::HttpHeaders>& headers);

    /// Every request of the library times out after this many seconds.
    static constexpr double requestTimeout = 300;
};

} // namespace vorek
