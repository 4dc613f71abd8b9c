/*
 * Translates plan list entries between JSON and structs in both directions. The three pairs of
 * functions nest: an entry passes its installmentPlan to the plan's pair, and a plan passes its
 * status to the status pair. Both directions name the same keys, so a key changed on one side only
 * would lose that field on a round trip.
 */
#include "sdk/installments/InstallmentPlansData.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using namespace platform::coding;
using platform::Json;

void to_json(Json& j, const InstallmentStatus& v) {
    // Replaces whatever j held, so no key of an earlier value stays in the result.
    j = Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "code", v.code);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
}
void from_json(const Json& j, InstallmentStatus& v) {
    optional(j, "id", v.id);
    optional(j, "code", v.code);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
}

void to_json(Json& j, const InstallmentPlans& v) {
    j = Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "nameAr", v.nameAr);
    putOptional(j, "nameEn", v.nameEn);
    putOptional(j, "rate", v.rate);
    putOptional(j, "noOfMonths", v.noOfMonths);
    putOptional(j, "minAmount", v.minAmount);
    putOptional(j, "maxAmount", v.maxAmount);
    putOptional(j, "startDate", v.startDate);
    putOptional(j, "endDate", v.endDate);
    putOptional(j, "status", v.status);
    putOptional(j, "type", v.type);
}
// Fills a plan that already exists. Its default constructor is private and open to
// Strict<InstallmentPlans>, so decoding can start without the id of 0 that Fields supplies.
void from_json(const Json& j, InstallmentPlans& v) {
    optional(j, "id", v.id);
    optional(j, "nameAr", v.nameAr);
    optional(j, "nameEn", v.nameEn);
    optional(j, "rate", v.rate);
    optional(j, "noOfMonths", v.noOfMonths);
    optional(j, "minAmount", v.minAmount);
    optional(j, "maxAmount", v.maxAmount);
    optional(j, "startDate", v.startDate);
    optional(j, "endDate", v.endDate);
    optional(j, "status", v.status);
    optional(j, "type", v.type);
}

void to_json(Json& j, const InstallmentPlansData& v) {
    j = Json::object();
    putOptional(j, "id", v.id);
    putOptional(j, "installmentPlan", v.installmentPlan);
    putOptional(j, "applyTo", v.applyTo);
    putOptional(j, "requiredItemsValidation", v.requiredItemsValidation);
}
void from_json(const Json& j, InstallmentPlansData& v) {
    optional(j, "id", v.id);
    optional(j, "installmentPlan", v.installmentPlan);
    optional(j, "applyTo", v.applyTo);
    optional(j, "requiredItemsValidation", v.requiredItemsValidation);
}

} // namespace vorek
