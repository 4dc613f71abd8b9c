#pragma once
// The business entity's region, area and district look-up records: the second family of
// address look-ups, beside the governorate tree. Value records, made only by decoding.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

struct RegionModel {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
};

struct AreaModel {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
    std::optional<RegionModel> region;
};

struct DistrictModel {
    std::optional<std::int64_t> id;
    std::optional<std::string> code;
    std::optional<std::string> nameAr;
    std::optional<std::string> nameEn;
    std::optional<AreaModel> area;
};

void to_json(platform::Json& j, const RegionModel& value);
void from_json(const platform::Json& j, RegionModel& value);
void to_json(platform::Json& j, const AreaModel& value);
void from_json(const platform::Json& j, AreaModel& value);
void to_json(platform::Json& j, const DistrictModel& value);
void from_json(const platform::Json& j, DistrictModel& value);

} // namespace vorek
