#pragma once
// One place suggestion of the map screen's search: the place's main and secondary texts, its
// place id and, once looked up, its coordinate (as text).
#include <optional>
#include <string>

namespace vorek {

class SearchAddressModel {
public:
    virtual ~SearchAddressModel() = default;

    std::optional<std::string> latitude;
    std::optional<std::string> longitude;
    /// The suggestion's main text.
    std::optional<std::string> location_name;
    std::optional<std::string> secondary_text;
    std::optional<std::string> place_id;
};

} // namespace vorek
