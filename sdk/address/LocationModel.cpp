/*
 * Converts a coordinate to and from a JSON object. Writing and reading have to use the same two
 * keys, or a stored coordinate could not be read back.
 */
#include "sdk/address/LocationModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

void to_json(platform::Json& j, const LocationModel& location) {
    using namespace platform::coding;
    j = platform::Json::object();
    put(j, "latitude", location.latitude);
    put(j, "longitude", location.longitude);
}

void from_json(const platform::Json& j, LocationModel& location) {
    using namespace platform::coding;
    required(j, "latitude", location.latitude);
    required(j, "longitude", location.longitude);
}

} // namespace vorek
