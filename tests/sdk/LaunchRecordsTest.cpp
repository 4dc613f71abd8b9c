/*
 * Checks the JSON form of the records handed over at launch: customer, merchant, charge items,
 * addresses and the launch model that holds them. Absent optional fields are left out when
 * encoding, and a wrong type in a nested record fails the decode of the outer one. Several tests
 * compare dumped text, so the order in which a record writes its keys is fixed as well as its
 * content.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;
using platform::coding::decode;
using platform::coding::encode;

TEST(LaunchCustomerModel, InitialiserGivesEmptySecretsAndDecodingLeavesThemAbsent) {
    LaunchCustomerModel customer(std::nullopt, std::nullopt, std::nullopt);
    // The initialiser turns the three absent arguments into empty texts, which are then written
    // out. Decoding doesn't do this, so a token missing from the JSON stays absent.
    EXPECT_EQ(encode(customer).value(), Json::parse(R"({"customerProfileId":"","password":"","token":""})"));
    auto decoded = decode<LaunchCustomerModel>(Json::parse(R"({"customerName":"Mona"})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->customerName(), "Mona");
    EXPECT_FALSE(decoded->token().has_value());
    EXPECT_FALSE(decoded->password().has_value());
    // A field of the wrong type fails the whole record instead of being treated as missing.
    EXPECT_FALSE(decode<LaunchCustomerModel>(Json::parse(R"({"token":5})")).hasValue());
    EXPECT_FALSE(decode<LaunchCustomerModel>(Json::parse(R"([])")).hasValue());
}

TEST(LaunchMerchantModel, CodesItsFieldsAndRequiresAKnownPaymentMethod) {
    LaunchMerchantModel empty(std::nullopt, std::nullopt, std::nullopt);
    // Unlike the customer record, this one keeps absent arguments absent, so nothing is written.
    EXPECT_EQ(encode(empty).value(), Json::object());
    auto card = decode<LaunchMerchantModel>(Json::parse(R"({"merchantCode":"M1","paymentMethod":"CARD"})"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->paymentMethod(), PaymentMethod::selectedCard);
    // "card" is the name of a case, not a raw text, and an unknown method fails the decode even
    // though the field itself may be missing.
    EXPECT_FALSE(decode<LaunchMerchantModel>(Json::parse(R"({"paymentMethod":"card"})")).hasValue());
    LaunchMerchantModel full("M1", "R1", "k");
    full.setBranchCode("B");
    EXPECT_EQ(encode(full).value().dump(), R"({"merchantCode":"M1","merchantRefNum":"R1","secureKey":"k","branchCode":"B"})");
}

TEST(ChargeItemsParamsModel, RequiredKeysAndDescriptionKey) {
    ChargeItemsParamsModel item("I1", "Tea", 12.5, 2);
    // The tax is set on purpose: the expected text below has no key for it, which shows that
    // encoding leaves it out.
    item.tax = 1;
    // The add-on has no description, so its key disappears, while its price of 1 is written as 1.0
    // because prices are doubles and quantities are integers.
    item.addons = ChargeItems{std::make_shared<ChargeItemsParamsModel>("A", std::nullopt, 1, 1)};
    EXPECT_EQ(encode(item).value().dump(),
              R"({"itemId":"I1","description":"Tea","price":12.5,"quantity":2,"addons":[{"itemId":"A","price":1.0,"quantity":1}]})");
    struct Case {
        const char* json;
        bool ok;
    };
    // itemId, price and quantity are present in the one row that decodes. A whole number is
    // accepted as a price, but 1.5 isn't accepted as a quantity, and one number among the
    // reservation codes rejects the item.
    const Case cases[] = {
        {R"({"itemId":"I","price":1,"quantity":1})", true},
        {R"({"itemId":"I","price":1})", false},
        {R"({"itemId":"I","price":"1","quantity":1})", false},
        {R"({"itemId":"I","price":1,"quantity":1.5})", false},
        {R"({"itemId":"I","price":1,"quantity":1,"reservationCodes":["a",1]})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(decode<ChargeItemsParamsModel>(Json::parse(c.json)).hasValue(), c.ok) << c.json;
}

TEST(AddressList, DefaultKeyAndNestedKeyDetails) {
    auto decoded = decode<AddressList>(Json::parse(R"({"default":true,"city":{"id":3,"namePrimaryLang":"Cairo"},"latitude":30.1})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->isDefaultAddress, true);
    EXPECT_EQ(decoded->city->id, 3);
    // The field isDefaultAddress travels under the key "default". It came first in the input but
    // is written after city, so the output follows the record's own order.
    EXPECT_EQ(encode(*decoded).value().dump(), R"({"city":{"id":3,"namePrimaryLang":"Cairo"},"default":true,"latitude":30.1})");
    EXPECT_FALSE(decode<AddressList>(Json::parse(R"({"city":{"id":"3"}})")).hasValue());
}

TEST(VorekLaunchModel, FreshRecordEncodesOnlyTheFlagsAndTheSignature) {
    VorekLaunchModel model(nullptr, nullptr, std::nullopt, std::nullopt);
    EXPECT_TRUE(model.skipReceipt());
    EXPECT_TRUE(model.skipCustomerInput());
    // Null customer and merchant pointers leave no key behind, not even a JSON null.
    EXPECT_EQ(encode(model).value().dump(), R"({"skipReceipt":true,"skipCustomerInput":true})");
    VorekLaunchModel signed_(nullptr, nullptr, std::nullopt, "abc");
    EXPECT_EQ(encode(signed_).value().dump(), R"({"signature":"abc","skipReceipt":true,"skipCustomerInput":true})");
}

// The constructor's default of true for both flags doesn't apply to decoding, where each flag must
// be present and a real boolean; the number 1 is refused. An unknown payment method inside
// merchant also fails the whole model.
TEST(VorekLaunchModel, DecodingRequiresBothFlags) {
    auto decoded = decode<VorekLaunchModel>(Json::parse(R"({"skipReceipt":false,"skipCustomerInput":true})"));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->skipReceipt());
    EXPECT_FALSE(decoded->customer());
    EXPECT_FALSE(decoded->hasReadStyle());
    for (const char* bad : {"{}", R"({"skipReceipt":true})", R"({"skipReceipt":1,"skipCustomerInput":true})",
                            R"({"skipReceipt":true,"skipCustomerInput":true,"avlFees":"3"})",
                            R"({"skipReceipt":true,"skipCustomerInput":true,"merchant":{"paymentMethod":"x"}})"})
        EXPECT_FALSE(decode<VorekLaunchModel>(Json::parse(bad)).hasValue()) << bad;
}

TEST(VorekLaunchModel, RoundTripKeepsNestedRecordsAndOrder) {
    // The keys stand in the order in which the model writes them. Moving one here, or in the
    // encoder, breaks the comparison even if the values are unchanged.
    const char* text =
        R"({"customer":{"customerName":"A","token":"t"},"merchant":{"merchantCode":"M"},)"
        R"("chargeItems":[{"itemId":"I","price":2.5,"quantity":3}],"shippingAddress":{"id":9},)"
        R"("scheduledTime":1700000000.5,"beId":"be","signature":"s","skipReceipt":false,"skipCustomerInput":false,)"
        R"("beneficiaryName":"B","beneficiaryWalletNumber":"010","avlFees":4.5})";
    auto decoded = decode<VorekLaunchModel>(Json::parse(text));
    // The streamed message is evaluated just on failure, so error() isn't called on a successful
    // result.
    ASSERT_TRUE(decoded) << decoded.error().message;
    // Parsing and dumping the expected text puts both sides in the same layout, so spacing and
    // number formatting can't cause a difference.
    EXPECT_EQ(encode(*decoded).value().dump(), Json::parse(text).dump());
}
