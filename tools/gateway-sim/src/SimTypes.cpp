/*
 * Finds a request's headers and query items by scanning them in order, so the first match wins.
 */
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <algorithm>
#include <cctype>

namespace gatewaysim {

std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        // Passing both ends compares lengths too, so "Hos" does not match "Host".
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    }
    return std::nullopt;
}

std::optional<std::string> RecordedRequest::queryValue(const std::string& name) const {
    // Names match by exact case here, unlike headers.
    for (const auto& [key, value] : queryItems)
        if (key == name) return value;
    return std::nullopt;
}

} // namespace gatewaysim
