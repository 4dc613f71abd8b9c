#pragma once
// The header set of every gateway request.
#include "platform/net/HttpTypes.hpp"

namespace vorek {

class APIHeader {
public:
    /// "Accept" and "Content-Type" "application/json", "Accept-Language" "en-gb", and
    /// "Authorization" "Bearer <token>" when the run's customer has a non-empty token. Built anew
    /// on every call.
    static platform::HttpHeaders getAPIHeader();
};

} // namespace vorek
