/*
 * Converts the ValU verification answer to and from JSON. The answer contains a customer, and the
 * customer contains a list of tenures, each level handled by its own pair of functions. The inner
 * two levels use upper-case keys with underscores, while the outer level uses camel case.
 */
#include "sdk/installments/valUInstallmentsPlans.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using namespace platform::coding;
using platform::Json;

void to_json(Json& j, const TenureList& v) {
    j = Json::object();
    putOptional(j, "TENURE_MONTH", v.tenureMonth);
    putOptional(j, "EMI", v.emi);
}
// For example, {"TENURE_MONTH": 12, "EMI": 250.5} gives a tenureMonth of 12 and an emi of 250.5.
void from_json(const Json& j, TenureList& v) {
    optional(j, "TENURE_MONTH", v.tenureMonth);
    optional(j, "EMI", v.emi);
}

void to_json(Json& j, const ValUCustomer& v) {
    j = Json::object();
    putOptional(j, "TRANSACTION_ID", v.transactionID);
    putOptional(j, "TOTAL_FINANCED_AMOUNT", v.totalFinancedAmount);
    putOptional(j, "TENURE_LIST", v.tenureList);
}
void from_json(const Json& j, ValUCustomer& v) {
    optional(j, "TRANSACTION_ID", v.transactionID);
    optional(j, "TOTAL_FINANCED_AMOUNT", v.totalFinancedAmount);
    optional(j, "TENURE_LIST", v.tenureList);
}

void to_json(Json& j, const valUInstallmentsPlans& v) {
    j = Json::object();
    putOptional(j, "type", v.type);
    putOptional(j, "referenceNumber", v.referenceNumber);
    putOptional(j, "merchantRefNumber", v.merchantRefNumber);
    putOptional(j, "valUCustomerVerificationResponse", v.valUCustomer);
    putOptional(j, "statusCode", v.statusCode);
    putOptional(j, "statusDescription", v.statusDescription);
}
void from_json(const Json& j, valUInstallmentsPlans& v) {
    optional(j, "type", v.type);
    // PayByValUParams sends this value back as the bill's orderRefNo.
    optional(j, "referenceNumber", v.referenceNumber);
    optional(j, "merchantRefNumber", v.merchantRefNumber);
    // The charge takes its transactionID from this nested object, so an answer without it leads to
    // a bill without a transaction id.
    optional(j, "valUCustomerVerificationResponse", v.valUCustomer);
    optional(j, "statusCode", v.statusCode);
    optional(j, "statusDescription", v.statusDescription);
}

} // namespace vorek
