/*
 * Holds the map row's values and describes them as text.
 */
#include "sdk/address/cells/MapCellViewModel.hpp"

#include <cstdio>

namespace vorek {

MapCellViewModel::MapCellViewModel(std::string title, std::optional<double> latitude, std::optional<double> longitude)
    : title(std::move(title)), latitude(latitude), longitude(longitude) {}

std::string MapCellViewModel::cellIdentifier() const { return "MapTableViewCell"; }

std::string MapCellViewModel::rowDescription() const {
    // Room for two ordinary coordinates: "-90.000000,-180.000000" takes 22 characters, and
    // `snprintf` cuts off anything longer than the buffer.
    char place[64];
    std::snprintf(place, sizeof place, "%.6f,%.6f", latitude.value_or(0.0), longitude.value_or(0.0));
    return "title=\"" + title.value_or("") + "\" at=" + place;
}

} // namespace vorek
