/*
 * Screens a request's headers before a handler reads its body: the fixed headers are compared
 * first, then a bearer token, if sent, must resolve to a seeded customer.
 */
#include "tools/gateway-sim/src/handlers/GatewayHeaders.hpp"

#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <string>

namespace gatewaysim {
namespace {
const std::string kBearer = "Bearer ";
}

const SeedCustomer* bearerCustomer(const RecordedRequest& request, const SeedData& seed) {
    auto auth = request.header("Authorization");
    if (!auth || auth->rfind(kBearer, 0) != 0) return nullptr;
    return seed.customerByToken(auth->substr(kBearer.size()));
}

std::optional<Reply> checkGatewayHeaders(const RecordedRequest& request, const SeedData& seed) {
    for (const char* name : {"Accept", "Content-Type"}) {
        if (request.header(name).value_or("") != "application/json")
            return gatewayError(400, std::string("Header ") + name + " must be application/json");
    }
    if (request.header("Accept-Language").value_or("") != "en-gb")
        return gatewayError(400, "Header Accept-Language must be en-gb");
    // bearerCustomer gives null both for no header and for an unusable one, so the header's
    // presence is tested separately to let anonymous requests through.
    if (request.header("Authorization") && !bearerCustomer(request, seed)) return gatewayError(401, "Unauthorized");
    return std::nullopt;
}

} // namespace gatewaysim
