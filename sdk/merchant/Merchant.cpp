/*
 * Converts the merchant-information records to and from JSON. Each record has a to_json and a
 * from_json that name the same keys, and a Merchant reaches its nested records through their own
 * pairs. A field added to one side must be added to the other with the same key, or it is lost
 * when a record is written and read back. Some keys differ from the member names, so the strings
 * here, not the members, define the wire format.
 */
#include "sdk/merchant/Merchant.hpp"

#include "platform/foundation/JsonCoding.hpp"

// An item category is carried as an empty entry whatever the gateway put in it.
namespace platform::coding {
// This specialisation has to stand before the first code that would instantiate Strict for this
// type, so keep it above the record functions.
template <>
struct Strict<vorek::ItemCategoryDataModel> {
    // The argument is not looked at, so an element such as "food" or {"id": 3} gives the same
    // empty record and its shape cannot cause a failure.
    static vorek::ItemCategoryDataModel get(const Json&) { return {}; }
};
} // namespace platform::coding

namespace vorek {

using namespace platform::coding;
using platform::Json;

void to_json(Json& j, const ConfigParams& v) {
    // Starting from an object makes a record with no fields set encode as {} and not as null.
    j = Json::object();
    putOptional(j, "ALLOW_API_PAYMENT_WITHOUT_3DS", v.allowAPIPaymentWithout3DS);
    putOptional(j, "MERCHANT_NOTIFICATION_VERSION", v.merchantNotificationVersion);
}
void from_json(const Json& j, ConfigParams& v) {
    optional(j, "ALLOW_API_PAYMENT_WITHOUT_3DS", v.allowAPIPaymentWithout3DS);
    optional(j, "MERCHANT_NOTIFICATION_VERSION", v.merchantNotificationVersion);
}

// Whatever an element held when it was received, it is written back as {}; its content does not
// survive a round trip.
void to_json(Json& j, const ItemCategoryDataModel&) { j = Json::object(); }
void from_json(const Json&, ItemCategoryDataModel&) {}

void to_json(Json& j, const MerchantDataModel& v) {
    j = Json::object();
    putOptional(j, "accountNumber", v.accountNumber);
    putOptional(j, "configParamsValueMap", v.configParamsValueMap);
    putOptional(j, "itemCategoryDataModels", v.itemCategoryDataModels);
    // A record built in code holds 0 here unless it is changed, so that 0 is written; clear the
    // field to express "no value".
    putOptional(j, "monthlyVoulume", v.monthlyVoulume);
    putOptional(j, "nameArabic", v.nameArabic);
    putOptional(j, "nameEnglish", v.nameEnglish);
    putOptional(j, "royalPartner", v.royalPartner);
    putOptional(j, "shippingOptionNever", v.shippingOptionNever);
}
void from_json(const Json& j, MerchantDataModel& v) {
    optional(j, "accountNumber", v.accountNumber);
    optional(j, "configParamsValueMap", v.configParamsValueMap);
    optional(j, "itemCategoryDataModels", v.itemCategoryDataModels);
    // This read also replaces the member's initial 0, leaving it empty when nothing was received.
    // Skipping it for a missing key would report a volume of 0 that the gateway did not send.
    optional(j, "monthlyVoulume", v.monthlyVoulume);
    optional(j, "nameArabic", v.nameArabic);
    optional(j, "nameEnglish", v.nameEnglish);
    optional(j, "royalPartner", v.royalPartner);
    optional(j, "shippingOptionNever", v.shippingOptionNever);
}

// These three keys also occur in MerchantDataModel, but the two records are independent. Here the
// volume has no initial 0, so an untouched record has none.
void to_json(Json& j, const MerchantInformation& v) {
    j = Json::object();
    putOptional(j, "accountNumber", v.accountNumber);
    putOptional(j, "monthlyVoulume", v.monthlyVoulume);
    putOptional(j, "royalPartner", v.royalPartner);
}
void from_json(const Json& j, MerchantInformation& v) {
    optional(j, "accountNumber", v.accountNumber);
    optional(j, "monthlyVoulume", v.monthlyVoulume);
    optional(j, "royalPartner", v.royalPartner);
}

// The members carry readable names while the keys are the gateway's short codes, such as "MC" for
// masterCard. An absent flag is distinct from false.
void to_json(Json& j, const AccountTypeInfo& v) {
    j = Json::object();
    putOptional(j, "BMISCARD", v.bmisCard);
    putOptional(j, "MC", v.masterCard);
    putOptional(j, "MEEZACARD", v.meezaCard);
    putOptional(j, "VC", v.visaCard);
}
void from_json(const Json& j, AccountTypeInfo& v) {
    optional(j, "BMISCARD", v.bmisCard);
    optional(j, "MC", v.masterCard);
    optional(j, "MEEZACARD", v.meezaCard);
    optional(j, "VC", v.visaCard);
}

void to_json(Json& j, const AccountType& v) {
    j = Json::object();
    putOptional(j, "acctTypeCode", v.acctTypeCode);
    putOptional(j, "code", v.code);
    // The key is a C++ keyword, hence the different member name.
    putOptional(j, "default", v.isDefault);
    putOptional(j, "manageByVorek", v.manageByVorek);
    putOptional(j, "pmtSchemeCode", v.pmtSchemeCode);
    putOptional(j, "primaryLangDescription", v.primaryLangDescription);
    putOptional(j, "secondaryLangName", v.secondaryLangName);
    putOptional(j, "threeDSecuredEnabled", v.threeDSecuredEnabled);
    putOptional(j, "status", v.status);
}
// primaryLangName is left out here and in to_json on purpose of the wire format, so a value set in
// code is gone after encoding and decoding.
void from_json(const Json& j, AccountType& v) {
    optional(j, "acctTypeCode", v.acctTypeCode);
    optional(j, "code", v.code);
    optional(j, "default", v.isDefault);
    optional(j, "manageByVorek", v.manageByVorek);
    optional(j, "pmtSchemeCode", v.pmtSchemeCode);
    optional(j, "primaryLangDescription", v.primaryLangDescription);
    optional(j, "secondaryLangName", v.secondaryLangName);
    optional(j, "threeDSecuredEnabled", v.threeDSecuredEnabled);
    optional(j, "status", v.status);
}

// The account summary's key "merchant" comes first, then the rest in field order.
void to_json(Json& j, const Merchant& v) {
    j = Json::object();
    // Two similar pairs of keys need care: "merchant" is the summary and "merchantData" the larger
    // block, while "accountType" is a list and "accountTypeInfo" a single record of flags.
    putOptional(j, "merchant", v.merchantInfo);
    putOptional(j, "type", v.type);
    putOptional(j, "shippingStatus", v.shippingStatus);
    putOptional(j, "paymentMethods", v.paymentMethods);
    putOptional(j, "merchantData", v.merchantData);
    putOptional(j, "accountType", v.accountType);
    putOptional(j, "cyberSourceEnabled", v.cyberSourceEnabled);
    putOptional(j, "statusCode", v.statusCode);
    putOptional(j, "statusDescription", v.statusDescription);
    putOptional(j, "accountTypeInfo", v.accountTypeInfo);
    putOptional(j, "requestUID", v.requestUID);
    putOptional(j, "asyncReqUID", v.asyncReqUID);
}
void from_json(const Json& j, Merchant& v) {
    optional(j, "merchant", v.merchantInfo);
    optional(j, "type", v.type);
    // Stored as plain text, so an unfamiliar mode does not fail the decoding; MerchantInfo later
    // compares it with "Mandatory".
    optional(j, "shippingStatus", v.shippingStatus);
    optional(j, "paymentMethods", v.paymentMethods);
    optional(j, "merchantData", v.merchantData);
    optional(j, "accountType", v.accountType);
    optional(j, "cyberSourceEnabled", v.cyberSourceEnabled);
    // The reply's status code and description are stored like the other fields; this function does
    // not turn them into an error.
    optional(j, "statusCode", v.statusCode);
    optional(j, "statusDescription", v.statusDescription);
    optional(j, "accountTypeInfo", v.accountTypeInfo);
    optional(j, "requestUID", v.requestUID);
    optional(j, "asyncReqUID", v.asyncReqUID);
}

} // namespace vorek
