// The address look-ups, all GET with JSON-array replies:
//   "dodeduvo-api/api/lookups/govs?beId=<id>"   the governorate, city, area and street tree;
//   "be-api/regions?businessEntityId=<id>"      the business entity's regions;
//   "be-api/areas/<regionId>"                   the areas of one region;
//   "be-api/districts/<areaId>"                 the districts of one area.
// An unknown business entity, region or area has no entries (an empty array).
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/ShippingSeed.hpp"

#include <cctype>

namespace gatewaysim {
namespace {

using nlohmann::json;

bool isWholeNumber(const std::string& text) {
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() <= start) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

Reply entriesOf(const SeedData& seed, const char* section, const std::string& key) {
    return jsonReply(seed.shipping().value(section, json::object()).value(key, json::array()));
}

Reply byQuery(const RecordedRequest& request, const SeedData& seed, const char* queryName, const char* section) {
    auto id = request.queryValue(queryName);
    if (!id || id->empty()) return gatewayError(400, std::string(queryName) + " is required");
    return entriesOf(seed, section, *id);
}

Handler byPathId(std::string prefix, const char* section) {
    return [prefix, section](const RecordedRequest& request, const SeedData& seed) {
        std::string id = pathTail(request, prefix);
        if (!isWholeNumber(id)) return gatewayError(400, "The id is not a number");
        return entriesOf(seed, section, id);
    };
}

} // namespace

void registerLookups(RouteRegistry& registry) {
    registry.add("GET", "dodeduvo-api/api/lookups/govs",
                 [](const RecordedRequest& request, const SeedData& seed) { return byQuery(request, seed, "beId", "governorates"); });
    registry.add("GET", "be-api/regions", [](const RecordedRequest& request, const SeedData& seed) {
        return byQuery(request, seed, "businessEntityId", "regions");
    });
    registry.addPrefix("GET", "be-api/areas/", byPathId("be-api/areas/", "areas"));
    registry.addPrefix("GET", "be-api/districts/", byPathId("be-api/districts/", "districts"));
}

} // namespace gatewaysim
