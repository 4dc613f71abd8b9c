#pragma once
// The address parts of one place, as reverse geocoding gives them.
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace vorek {

struct PlacesModel {
    std::optional<std::string> country;
    std::optional<std::string> state;
    std::optional<std::string> city;
    std::optional<std::string> area;
    /// The whole address line of the place, not only its street.
    std::optional<std::string> street;
    bool operator==(const PlacesModel&) const = default;
};

void to_json(platform::Json& j, const PlacesModel& place);
void from_json(const platform::Json& j, PlacesModel& place);

} // namespace vorek
