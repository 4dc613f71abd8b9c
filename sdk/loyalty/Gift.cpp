/*
 * Maps a gift and the program records nested in it to and from JSON. The records form a chain: a
 * gift holds a program, a program holds its type, and a type holds a list of supported gift types,
 * each level using the converters of the one below. Every level is optional, so code that walks
 * down the chain has to test each step. The key strings of each writer match those of its reader
 * and must be changed in pairs.
 */
#include "sdk/loyalty/Gift.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {
using platform::coding::optional;
using platform::coding::putOptional;

// The assignment drops whatever `j` held before, so no old keys mix with the new ones, and the
// result is an object even for a record with no values.
void to_json(platform::Json& j, const SupportedGiftTypes& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "code", v.code);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
}
void from_json(const platform::Json& j, SupportedGiftTypes& v) {
    optional(j, "id", v.id);
    optional(j, "code", v.code);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
}

// `supportedGiftTypes` is an optional vector, so an absent list and an empty one are different
// states of the record.
void to_json(platform::Json& j, const ProgramType& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "nameEn", v.nameEn);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "code", v.code);
    putOptional(j, "supportedGiftTypes", v.supportedGiftTypes);
    putOptional(j, "generate", v.generate);
}
void from_json(const platform::Json& j, ProgramType& v) {
    optional(j, "id", v.id);
    optional(j, "nameEn", v.nameEn);
    optional(j, "nameAr", v.nameAr);
    optional(j, "code", v.code);
    optional(j, "supportedGiftTypes", v.supportedGiftTypes);
    optional(j, "generate", v.generate);
}

// The program type is nested whole, not referred to by its id, so the program's JSON can be read
// without a lookup elsewhere.
void to_json(platform::Json& j, const Program& v) {
    j = platform::Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "code", v.code);
    putOptional(j, "nameEn", v.nameEn);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "minOffer", v.minOffer);
    putOptional(j, "programType", v.programType);
    putOptional(j, "partial", v.partial);
}
void from_json(const platform::Json& j, Program& v) {
    optional(j, "id", v.id);
    optional(j, "code", v.code);
    optional(j, "nameEn", v.nameEn);
    optional(j, "nameAr", v.nameAr);
    optional(j, "minOffer", v.minOffer);
    optional(j, "programType", v.programType);
    optional(j, "partial", v.partial);
}

// The number types differ between fields that look alike: `budget` and the three price fields are
// whole numbers, while `cashAmount`, `consumedBudget` and `discountValue` are doubles. Subtracting
// `consumedBudget` from `budget` therefore gives a double, for example 100 - 37.5 = 62.5.
void to_json(platform::Json& j, const Gift& v) {
    j = platform::Json::object();
    putOptional(j, "description", v.description);
    putOptional(j, "id", v.id);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
    putOptional(j, "descriptionEn", v.descriptionEn);
    putOptional(j, "descriptionAr", v.descriptionAr);
    putOptional(j, "loyaltyPointCost", v.loyaltyPointCost);
    putOptional(j, "cashAmount", v.cashAmount);
    putOptional(j, "giftType", v.giftType);
    putOptional(j, "budget", v.budget);
    putOptional(j, "customerPrice", v.customerPrice);
    putOptional(j, "aggregatorPrice", v.aggregatorPrice);
    putOptional(j, "partnerPrice", v.partnerPrice);
    putOptional(j, "consumedBudget", v.consumedBudget);
    putOptional(j, "canRetrievedOnline", v.canRetrievedOnline);
    putOptional(j, "program", v.program);
    putOptional(j, "image", v.image);
    putOptional(j, "discountValue", v.discountValue);
    putOptional(j, "discountType", v.discountType);
}
// The values are taken field by field with no cross-checks: `discountValue` may be present without
// `discountType`, and the plain description without either language's. Code that combines such
// fields has to test each one.
void from_json(const platform::Json& j, Gift& v) {
    optional(j, "description", v.description);
    optional(j, "id", v.id);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
    optional(j, "descriptionEn", v.descriptionEn);
    optional(j, "descriptionAr", v.descriptionAr);
    optional(j, "loyaltyPointCost", v.loyaltyPointCost);
    optional(j, "cashAmount", v.cashAmount);
    optional(j, "giftType", v.giftType);
    optional(j, "budget", v.budget);
    optional(j, "customerPrice", v.customerPrice);
    optional(j, "aggregatorPrice", v.aggregatorPrice);
    optional(j, "partnerPrice", v.partnerPrice);
    optional(j, "consumedBudget", v.consumedBudget);
    optional(j, "canRetrievedOnline", v.canRetrievedOnline);
    optional(j, "program", v.program);
    optional(j, "image", v.image);
    optional(j, "discountValue", v.discountValue);
    optional(j, "discountType", v.discountType);
}

} // namespace vorek
