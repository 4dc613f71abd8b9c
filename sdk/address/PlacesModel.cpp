/*
 * Converts a place to and from JSON, using the same five keys in both directions.
 */
#include "sdk/address/PlacesModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

void to_json(platform::Json& j, const PlacesModel& place) {
    using namespace platform::coding;
    // Makes `j` an object before the fields are added, whatever it held before and even when the
    // place has no parts.
    j = platform::Json::object();
    putOptional(j, "country", place.country);
    putOptional(j, "state", place.state);
    putOptional(j, "city", place.city);
    putOptional(j, "area", place.area);
    putOptional(j, "street", place.street);
}

void from_json(const platform::Json& j, PlacesModel& place) {
    using namespace platform::coding;
    optional(j, "country", place.country);
    optional(j, "state", place.state);
    optional(j, "city", place.city);
    optional(j, "area", place.area);
    optional(j, "street", place.street);
}

} // namespace vorek
