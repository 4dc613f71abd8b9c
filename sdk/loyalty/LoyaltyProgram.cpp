/*
 * Maps the loyalty program and the offer status to and from JSON, field by field, with the same
 * key spelled in both directions.
 */
#include "sdk/loyalty/LoyaltyProgram.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

// Starting from a fresh object drops whatever j held and makes a record without values an object
// too.
void to_json(platform::Json& j, const LoyaltyProgram& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "nameEn", v.nameEn);
    putOptional(j, "nameAr", v.nameAr);
}
void from_json(const platform::Json& j, LoyaltyProgram& v) {
    optional(j, "id", v.id);
    optional(j, "nameEn", v.nameEn);
    optional(j, "nameAr", v.nameAr);
}

void to_json(platform::Json& j, const Status& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "code", v.code);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
}
// Goes through the optional reader for each key, unlike the purchase answer's decoder, which
// requires its keys.
void from_json(const platform::Json& j, Status& v) {
    optional(j, "id", v.id);
    optional(j, "code", v.code);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
}

} // namespace vorek
