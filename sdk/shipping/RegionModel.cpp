/*
 * Codes the region, area and district records as JSON. The three have four fields in common but no
 * base class, so two templates handle those fields by member name. An area then adds its region
 * and a district its area, so a district can carry the whole chain as nested objects.
 */
#include "sdk/shipping/RegionModel.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

namespace {
template <class Record>
void putCommon(Json& j, const Record& r) {
    j = Json::object();
    putOptional(j, "id", r.id);
    putOptional(j, "code", r.code);
    putOptional(j, "nameAr", r.nameAr);
    putOptional(j, "nameEn", r.nameEn);
}
template <class Record>
void readCommon(const Json& j, Record& r) {
    optional(j, "id", r.id);
    optional(j, "code", r.code);
    optional(j, "nameAr", r.nameAr);
    optional(j, "nameEn", r.nameEn);
}
} // namespace

void to_json(Json& j, const RegionModel& value) { putCommon(j, value); }
void from_json(const Json& j, RegionModel& value) { readCommon(j, value); }

void to_json(Json& j, const AreaModel& value) {
    // putCommon has to run first: it resets j to an empty object and would wipe a region already
    // put there.
    putCommon(j, value);
    putOptional(j, "region", value.region);
}
void from_json(const Json& j, AreaModel& value) {
    readCommon(j, value);
    optional(j, "region", value.region);
}

void to_json(Json& j, const DistrictModel& value) {
    putCommon(j, value);
    putOptional(j, "area", value.area);
}
void from_json(const Json& j, DistrictModel& value) {
    readCommon(j, value);
    optional(j, "area", value.area);
}

} // namespace vorek
