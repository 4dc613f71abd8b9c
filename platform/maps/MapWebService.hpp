#pragma once
// One request to the map provider's web services: GET of a path under the configured root with
// query items and the key last, JSON reply. The reply's own "status" decides: "OK" and
// "ZERO_RESULTS" are answers, anything else (a refused key, a bad request) is a failure in
// MapErrorDomain carrying the reply's "error_message". The key travels in the query only: no
// other header than Accept is sent, and failures are written to the console with the key masked.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpTypes.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr const char* MapErrorDomain = "platform.maps";
namespace MapError {
inline constexpr long notConfigured = 1;
inline constexpr long requestDenied = 2;
inline constexpr long invalidRequest = 3;
inline constexpr long notFound = 4;
inline constexpr long failed = 5;
} // namespace MapError

class MapWebService {
public:
    using Completion = std::function<void(const Json* reply, const std::optional<NetError>& error)>;
    /// Sends the request with `key`; `completion` runs once on the main queue with the reply (on
    /// success) or the failure.
    static void get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query,
                    const std::string& key, Completion completion);
    /// The text under `key` of a JSON object; empty when absent or not a text.
    static std::string text(const Json& object, const std::string& key);
};

} // namespace platform
