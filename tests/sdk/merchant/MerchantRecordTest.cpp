/*
 * Pins how a Merchant is read from JSON and written back. The tests push a JSON text through
 * parse, which wraps the generic decoder, then check single fields or hand the decoded record to
 * encode and compare the dumped text. Because that comparison is on text, it fixes the key order
 * and the omission of absent fields as well as the values. The inputs mix real keys with near
 * misses, so renaming a field in the record without keeping its JSON key shows up here.
 */
#include "sdk/merchant/Merchant.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <gtest/gtest.h>

using platform::coding::decode;
using platform::coding::encode;
using vorek::Merchant;

namespace {

// Hands back the Expected rather than the record, so a test can assert on failure as well as
// success. The body must be a null-terminated string, since string_view measures it up to the
// terminator.
platform::Expected<Merchant, platform::DecodingError> parse(const char* body) {
    return decode<Merchant>(std::string_view(body));
}

TEST(MerchantRecord, EmptyObjectGivesEveryFieldAbsent) {
    auto m = parse("{}");
    ASSERT_TRUE(m.hasValue());
    EXPECT_FALSE(m->type || m->shippingStatus || m->paymentMethods || m->merchantData || m->accountType ||
                 m->cyberSourceEnabled || m->statusCode || m->statusDescription || m->accountTypeInfo ||
                 m->requestUID || m->asyncReqUID || m->merchantInfo);
    // Absent fields leave no key behind; they are not written as null.
    EXPECT_EQ(encode(*m)->dump(), "{}");
}

TEST(MerchantRecord, WholeDecodingFailsOnAnyWrongType) {
    // Each body holds one wrong value, so a failure points at a single rule. Numbers are neither
    // parsed from strings nor truncated (200.5), and 9223372036854775808 is one past the largest
    // signed 64-bit integer, so it must be refused rather than wrap. A bad value deep inside a
    // list or nested object fails the outer record too.
    for (const char* body : {
             R"({"statusCode":"200"})",
             R"({"statusCode":200.5})",
             R"({"statusCode":9223372036854775808})",
             R"({"cyberSourceEnabled":1})",
             R"({"merchantData":{"configParamsValueMap":{"ALLOW_API_PAYMENT_WITHOUT_3DS":true}}})",
             R"({"merchantData":{"monthlyVoulume":"12"}})",
             R"({"merchant":{"monthlyVoulume":1.5}})",
             R"({"accountTypeInfo":{"MC":"true"}})",
             R"({"accountTypeInfo":{"VC":0}})",
             R"({"accountType":[{"default":"yes"}]})",
             R"({"paymentMethods":[{"fixedFees":"5"}]})",
             R"({"paymentMethods":[null]})",
             R"({"merchantData":[]})",
             R"([])",
         }) {
        EXPECT_FALSE(parse(body).hasValue()) << body;
    }
}

TEST(MerchantRecord, DecodesKeysExactlyAsTheGatewayNamesThem) {
    // Real keys sit beside look-alikes: "merchant" fills the merchantInfo field, while a key
    // spelled "merchantInfo" is skipped like an unknown one.
    auto m = parse(R"({
        "merchant": {"accountNumber": "ACC1"},
        "merchantInfo": {"accountNumber": "ignored"},
        "statusCode": 200, "statusDescription": null, "shippingStatus": "mandatory",
        "paymentMethods": [],
        "merchantData": {"configParamsValueMap": [{"ALLOW_API_PAYMENT_WITHOUT_3DS": true}],
                         "itemCategoryDataModels": [{"a": 1}, {}], "monthlyVoulume": 7},
        "accountType": [{"default": true, "primaryLangName": "x"}, {"isDefault": true}],
        "accountTypeInfo": {"VC": true, "visaCard": false, "masterCard": true}
    })");
    // Stops the test here on failure, because the lines below dereference the result.
    ASSERT_TRUE(m.hasValue()) << m.error().message;
    ASSERT_TRUE(m->merchantInfo);
    EXPECT_EQ(m->merchantInfo->accountNumber, "ACC1");
    // The 7 was given under merchantData, so the field of the same name in merchantInfo must stay
    // absent.
    EXPECT_FALSE(m->merchantInfo->monthlyVoulume);
    EXPECT_EQ(m->statusCode, 200);
    // An explicit null reads as absent and is not a type error.
    EXPECT_FALSE(m->statusDescription);
    EXPECT_EQ(m->shippingStatus, "mandatory");
    ASSERT_TRUE(m->paymentMethods);
    // An empty array stays present and empty, which callers can tell apart from a missing key.
    EXPECT_TRUE(m->paymentMethods->empty());

    const auto& data = *m->merchantData;
    ASSERT_EQ(data.configParamsValueMap->size(), 1u);
    EXPECT_EQ((*data.configParamsValueMap)[0].allowAPIPaymentWithout3DS, true);
    EXPECT_FALSE((*data.configParamsValueMap)[0].merchantNotificationVersion);
    EXPECT_EQ(data.itemCategoryDataModels->size(), 2u);
    EXPECT_EQ(data.monthlyVoulume, 7);

    ASSERT_EQ(m->accountType->size(), 2u);
    // The key "default" fills isDefault. The second entry uses "isDefault" as its key and so
    // leaves the field absent, and primaryLangName is not read from JSON at all.
    EXPECT_EQ((*m->accountType)[0]->isDefault, true);
    EXPECT_FALSE((*m->accountType)[0]->primaryLangName);
    EXPECT_FALSE((*m->accountType)[1]->isDefault);

    // VC is the key behind visaCard, so the false given under "visaCard" has no effect;
    // "masterCard" is skipped in the same way.
    EXPECT_EQ(m->accountTypeInfo->visaCard, true);
    EXPECT_FALSE(m->accountTypeInfo->masterCard);
}

TEST(MerchantRecord, EmptyNestedObjectsArePresentWithFieldsAbsent) {
    auto m = parse(R"({"merchantData":{},"merchant":{},"accountType":[]})");
    ASSERT_TRUE(m.hasValue());
    ASSERT_TRUE(m->merchantData);
    EXPECT_FALSE(m->merchantData->monthlyVoulume);  // decoding leaves it absent, unlike a fresh record
    // A record made in code starts this field at 0, while the field of the same name in
    // MerchantInformation starts absent. Giving both the same default would change what gets
    // encoded.
    EXPECT_EQ(vorek::MerchantDataModel{}.monthlyVoulume, 0);
    EXPECT_FALSE(vorek::MerchantInformation{}.monthlyVoulume);
    ASSERT_TRUE(m->merchantInfo);
    EXPECT_FALSE(m->merchantInfo->accountNumber || m->merchantInfo->monthlyVoulume || m->merchantInfo->royalPartner);
    ASSERT_TRUE(m->accountType);
    EXPECT_TRUE(m->accountType->empty());
}

TEST(MerchantRecord, EncodesPresentFieldsWithMerchantKeyFirst) {
    // The keys arrive in a shuffled order and statusCode is null, so the expected text shows that
    // output order comes from the encoder and not from the input.
    auto m = parse(R"({
        "asyncReqUID": "a", "type": "MerchantInfo", "statusCode": null, "shippingStatus": "Mandatory",
        "accountTypeInfo": {"VC": true, "BMISCARD": false},
        "accountType": [{"status": "ACTIVE", "default": false, "code": "C"}],
        "merchantData": {"nameEnglish": "Shop", "itemCategoryDataModels": [{"k": 1}],
                         "configParamsValueMap": [{"MERCHANT_NOTIFICATION_VERSION": "2"}]},
        "paymentMethods": [{"name": "Card", "code": "PayUsingCC"}],
        "merchant": {"royalPartner": true, "accountNumber": "ACC1"}
    })");
    ASSERT_TRUE(m.hasValue());
    // The itemCategoryDataModels entry {"k":1} comes back as {}: the list keeps its length, but
    // the contents of an entry are not kept.
    EXPECT_EQ(encode(*m)->dump(),
              R"({"merchant":{"accountNumber":"ACC1","royalPartner":true},"type":"MerchantInfo","shippingStatus":"Mandatory",)"
              R"("paymentMethods":[{"code":"PayUsingCC","name":"Card"}],)"
              R"("merchantData":{"configParamsValueMap":[{"MERCHANT_NOTIFICATION_VERSION":"2"}],"itemCategoryDataModels":[{}],"nameEnglish":"Shop"},)"
              R"("accountType":[{"code":"C","default":false,"status":"ACTIVE"}],)"
              R"("accountTypeInfo":{"BMISCARD":false,"VC":true},"asyncReqUID":"a"})");
}

// Together with the decoding test above, this makes primaryLangName a field for code only: it is
// neither read from JSON nor written to it.
TEST(MerchantRecord, CodeSetPrimaryLangNameIsNeverEncoded) {
    vorek::AccountType type;
    type.primaryLangName = "Name";
    type.code = "C";
    EXPECT_EQ(encode(type)->dump(), R"({"code":"C"})");
}

} // namespace
