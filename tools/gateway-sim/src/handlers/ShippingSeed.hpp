#pragma once
// Helpers of the handlers over the shipping side of the simulator's seed (`SeedData::shipping()`,
// data/shipping.json): saved addresses per customer, governorate trees and regions per business
// entity, areas per region, districts per area, and couriers with their delivery options.
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace gatewaysim {

class SeedData;
struct SeedCustomer;

/// The seeded customer whose bearer token the request carries, or null.
const SeedCustomer* authorizedCustomer(const RecordedRequest& request, const SeedData& seed);

/// The text after `prefix` in the request path (leading slashes ignored), e.g. an id.
std::string pathTail(const RecordedRequest& request, const std::string& prefix);

/// A JSON reply with status 200.
Reply jsonReply(const nlohmann::json& body);

/// The text of a key, or none when it is absent or not text.
std::optional<std::string> textValue(const nlohmann::json& object, const char* key);

} // namespace gatewaysim
