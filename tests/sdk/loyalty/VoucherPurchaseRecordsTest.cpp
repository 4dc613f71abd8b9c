// The voucher purchase body and the strictly decoded purchase answer.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/loyalty/CreateVoucherModel.hpp"
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::Json;
using platform::coding::decode;
using platform::coding::encode;
using namespace vorek;

namespace {
// Covers both directions of a voucher purchase: the request body that is written and the answer
// that is read. The answer is tested by taking one complete sample, spoiling a single part and
// decoding it again. Strict decoding refuses an incomplete answer, and salvageCouponCode is the
// looser second route that still recovers a purchased code from it. The request record is laxer,
// since its absent fields are simply left out.
Json completeAnswer() {
    return Json::parse(R"({
      "type":"VOUCHER","billTypeCode":1,"shippingFees":0,"cashOnDeliveryExtraFees":0,
      "pmtInfoValDataModel":{"amount":500,"status":"PAID","transactionCreationDate":1000,"vcrn":"V1",
        "dodedUvomentId":"P1","bankPaymentId":"B1","gatewayPaymentId":"G1",
        "customerProperties":{"CUSTOMER_MOBILE":"+201000000001","CustRefNum":"C1","ignoreBillExpirationCheck":"true","TrxDate":"2024-05-01"},
        "gatewayPaymentDate":2000,"extraBillInfo":"","discountInfo":{"promoCode":"CPN-1","discountAmount":10}},
      "orderFees":0,"statusCode":200,"statusDescription":"OK","basketPayment":false,
      "messagCode":"M","requestUID":"R","asyncReqUID":"A","unnamed":1})");
}
} // namespace

TEST(VoucherSubmitionResponse, DecodesACompleteAnswerAndDropsUnnamedMembers) {
    auto r = decode<std::shared_ptr<VoucherSubmitionResponse>>(completeAnswer());
    ASSERT_TRUE(r.hasValue()) << r.error().message;
    // couponCode() is a shortcut to the promoCode nested in pmtInfoValDataModel.discountInfo.
    EXPECT_EQ((*r)->couponCode(), "CPN-1");
    EXPECT_EQ((*r)->pmtInfoValDataModel()->discountInfo()->discountAmount(), 10);
    EXPECT_EQ((*r)->pmtInfoValDataModel()->transactionCreationDate(), 1000);
    EXPECT_EQ((*r)->pmtInfoValDataModel()->customerProperties()->trxDate(), "2024-05-01");
    auto again = encode(**r);
    ASSERT_TRUE(again.hasValue());
    // The round trip must restore the whole sample except the one member the record does not know,
    // so a field that is read but not written would fail here.
    Json expected = completeAnswer();
    expected.erase("unnamed");
    EXPECT_EQ(*again, expected);
}

// Unlike the other loyalty records, this one treats a missing or null member as an error, at the
// top level and in the nested objects alike.
TEST(VoucherSubmitionResponse, EveryKeyIsRequiredWithItsExactTypeAndSpelling) {
    struct Case {
        const char* name;
        // Changes one thing in a fresh copy of the sample, so a failed decode can be put down to
        // that change alone.
        std::function<void(Json&)> spoil;
    };
    const std::vector<Case> cases = {
        {"no asyncReqUID", [](Json& j) { j.erase("asyncReqUID"); }},
        {"no discountAmount", [](Json& j) { j["pmtInfoValDataModel"]["discountInfo"].erase("discountAmount"); }},
        {"amount with a fraction", [](Json& j) { j["pmtInfoValDataModel"]["amount"] = 5.5; }},
        {"ignoreBillExpirationCheck as true", [](Json& j) { j["pmtInfoValDataModel"]["customerProperties"]["ignoreBillExpirationCheck"] = true; }},
        {"basketPayment as string", [](Json& j) { j["basketPayment"] = "false"; }},
        {"null field", [](Json& j) { j["type"] = nullptr; }},
        {"dodedUvomentID spelling", [](Json& j) {
             auto& m = j["pmtInfoValDataModel"];
             // The value is kept and only the key's spelling changes, which shows that keys are
             // matched exactly, including upper and lower case.
             m["dodedUvomentID"] = m["dodedUvomentId"];
             m.erase("dodedUvomentId");
         }},
        {"trxDate spelling", [](Json& j) {
             auto& p = j["pmtInfoValDataModel"]["customerProperties"];
             p["trxDate"] = p["TrxDate"];
             p.erase("TrxDate");
         }},
    };
    for (const auto& c : cases) {
        Json j = completeAnswer();
        c.spoil(j);
        EXPECT_FALSE((decode<std::shared_ptr<VoucherSubmitionResponse>>(j).hasValue())) << c.name;
    }
    Json empty = completeAnswer();
    // An empty code is still a string, so strict decoding accepts it; salvaging, tested below,
    // does not.
    empty["pmtInfoValDataModel"]["discountInfo"]["promoCode"] = "";
    auto decoded = decode<std::shared_ptr<VoucherSubmitionResponse>>(empty);
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_EQ((*decoded)->couponCode(), "");
}

TEST(VoucherSubmitionResponse, SalvagesTheCouponCodeOfAnAnswerThatFailsDecoding) {
    Json j = completeAnswer();
    // Two separate defects, a missing key and a wrong type, each enough to make strict decoding
    // fail. Neither touches the coupon code.
    j.erase("asyncReqUID");
    j["basketPayment"] = "no";
    auto salvaged = VoucherSubmitionResponse::salvageCouponCode(j);
    ASSERT_TRUE(salvaged);
    EXPECT_EQ(salvaged->couponCode(), "CPN-1");
    EXPECT_EQ(salvaged->pmtInfoValDataModel()->discountInfo()->discountAmount(), 10);
    // Readable values next to the code are kept, while the missing asyncReqUID falls back to an
    // empty string. A caller therefore cannot tell a missing text from an empty one in a salvaged
    // answer.
    EXPECT_EQ(salvaged->statusCode(), 200);
    EXPECT_EQ(salvaged->asyncReqUID(), "");
    EXPECT_EQ(salvaged->pmtInfoValDataModel()->transactionCreationDate(), std::optional<std::int64_t>(1000));
    // A date that cannot be read is no date, not the instant 0.
    for (Json unreadable : {Json("soon"), Json(nullptr), Json(12.5)}) {
        // Text, null and a fraction all lead to an empty optional. The rest of the answer is still
        // salvaged, so a bad date does not cost the customer the code.
        j["pmtInfoValDataModel"]["transactionCreationDate"] = unreadable;
        auto dateless = VoucherSubmitionResponse::salvageCouponCode(j);
        ASSERT_TRUE(dateless);
        EXPECT_EQ(dateless->pmtInfoValDataModel()->transactionCreationDate(), std::nullopt) << unreadable.dump();
    }
    j["pmtInfoValDataModel"].erase("transactionCreationDate");
    EXPECT_EQ(VoucherSubmitionResponse::salvageCouponCode(j)->pmtInfoValDataModel()->transactionCreationDate(), std::nullopt);

    // Without a usable code there is nothing to salvage, so the result is null even though the
    // other fields could be read. An answer that is not an object gives null as well.
    j["pmtInfoValDataModel"]["discountInfo"]["promoCode"] = "";
    EXPECT_FALSE(VoucherSubmitionResponse::salvageCouponCode(j));
    EXPECT_FALSE(VoucherSubmitionResponse::salvageCouponCode(Json::array()));
}

TEST(CreateVoucherModel, WritesPresentFieldsUnderTheirWireKeys) {
    WalletAccounts account;
    account.accountTypeCode = "LYA";
    account.balance = 1200;
    // The field names loyaltyProgramID and offerID differ from the wire keys loyaltyProgramId and
    // offerId, which is what the text comparison guards. It also fixes the order of the keys.
    CreateVoucherModel full({.loyaltyProgramID = 3, .offerID = 9, .voucherAmount = 500,
                             .customerIdentifier = "+201000000001", .merchantAccountNumber = "M1",
                             .walletAccount = account});
    EXPECT_EQ(encode(full)->dump(),
              R"({"loyaltyProgramId":3,"offerId":9,"voucherAmount":500,"customerIdentifier":"+201000000001",)"
              R"("merchantAccountNumber":"M1","walletAccount":{"accountTypeCode":"LYA","balance":1200.0}})");
    // Fields not named in the initializer stay empty and leave no key behind, neither null nor 0.
    CreateVoucherModel sparse({.offerID = 9, .walletAccount = account});
    EXPECT_EQ(encode(sparse)->dump(), R"({"offerId":9,"walletAccount":{"accountTypeCode":"LYA","balance":1200.0}})");

    // Absent and wrong are kept apart: null leaves offerID empty, but the string "9" is not
    // converted and fails the decode.
    EXPECT_FALSE(decode<std::shared_ptr<CreateVoucherModel>>(Json::parse(R"({"offerId":"9"})")).hasValue());
    auto noOffer = decode<std::shared_ptr<CreateVoucherModel>>(Json::parse(R"({"offerId":null})"));
    ASSERT_TRUE(noOffer.hasValue());
    EXPECT_FALSE((*noOffer)->offerID);
}
