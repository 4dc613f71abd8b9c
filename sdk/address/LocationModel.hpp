#pragma once
// A coordinate passed between the address screens (a device fix, a place picked on the map).
#include "platform/foundation/Json.hpp"

namespace vorek {

struct LocationModel {
    double latitude = 0;
    double longitude = 0;
    bool operator==(const LocationModel&) const = default;
};

void to_json(platform::Json& j, const LocationModel& location);
void from_json(const platform::Json& j, LocationModel& location);

} // namespace vorek
