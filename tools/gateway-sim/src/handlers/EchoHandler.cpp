// "sim/echo": answers any POST with its JSON body wrapped in a success object. Benchmarks post
// here through the library and through plain libcurl alike.
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <nlohmann/json.hpp>

namespace gatewaysim {

void registerEcho(RouteRegistry& registry) {
    registry.add("POST", "sim/echo", [](const RecordedRequest& request, const SeedData&) {
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (body.is_discarded()) return gatewayError(400, "Body is not JSON");
        return Reply{200, "application/json", nlohmann::json{{"statusCode", 200}, {"echo", body}}.dump()};
    });
}

} // namespace gatewaysim
