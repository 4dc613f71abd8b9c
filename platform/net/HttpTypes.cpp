/*
 * Spells request methods and failures out as text, keeping no state.
 */
#include "platform/net/HttpTypes.hpp"

namespace platform {

std::string methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Options: return "OPTIONS";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "GET";
}

std::string NetError::text() const {
    // requestSent is left out, so failures differing only there read alike.
    return "Error Domain=" + domain + " Code=" + std::to_string(code) + " \"" + description + "\"";
}

} // namespace platform
