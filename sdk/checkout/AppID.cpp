/*
 * Maps a wallet app entry to and from a JSON object; both functions use the same four keys, so a
 * renamed key has to change in both.
 */
#include "sdk/checkout/AppID.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using namespace platform::coding;
using platform::Json;

void to_json(Json& j, const AppID& v) {
    j = Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "bundleId", v.bundleID);
    putOptional(j, "name", v.name);
    putOptional(j, "image", v.image);
}

void from_json(const Json& j, AppID& v) {
    optional(j, "id", v.id);
    optional(j, "bundleId", v.bundleID);
    optional(j, "name", v.name);
    optional(j, "image", v.image);
}

} // namespace vorek
