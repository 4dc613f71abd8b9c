/*
 * Pins the JSON form of PaymentChargeResponse in both directions, including its nested next
 * action. Bodies go through parse and come out either as a failure for the whole reply or as a
 * record whose fields are checked directly or through encode. Amounts are held as doubles and the
 * status code as an integer, which decides which numbers are accepted and how they are printed.
 */
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include "platform/foundation/JsonCoding.hpp"

#include <gtest/gtest.h>

#include <limits>

using platform::coding::decode;
using platform::coding::encode;
using vorek::PaymentChargeResponse;

namespace {

platform::Expected<PaymentChargeResponse, platform::DecodingError> parse(const char* body) {
    return decode<PaymentChargeResponse>(std::string_view(body));
}

TEST(PaymentChargeResponseCoding, EmptyObjectGivesEveryFieldEmpty) {
    auto r = parse("{}");
    ASSERT_TRUE(r.hasValue());
    EXPECT_EQ(encode(*r)->dump(), "{}");
}

TEST(PaymentChargeResponseCoding, WrongTypesFailTheWholeReply) {
    // Nothing is converted between strings and numbers in either direction, and a wrong type
    // inside nextAction fails the outer reply as well.
    for (const char* body : {R"({"statusCode":"200"})", R"({"orderAmount":"10.5"})", R"({"statusCode":200.5})",
                             R"({"referenceNumber":123})", R"({"nextAction":"https://x"})",
                             R"({"nextAction":{"type":3}})"}) {
        EXPECT_FALSE(parse(body).hasValue()) << body;
    }
}

TEST(PaymentChargeResponseCoding, DecodesAmountsAndNextAction) {
    auto r = parse(R"({"statusCode":200,"paymentAmount":120,"expirationTime":1700000000000,"unknown":[1],
                       "nextAction":{"redirectUrl":"https://acs/x","type":"THREE_D_SECURE","redirectType":"ignored"}})");
    ASSERT_TRUE(r.hasValue());
    EXPECT_EQ(r->statusCode, 200);
    // A whole number is accepted for a double field, so 120 becomes 120.0, while the reverse,
    // 200.5 for statusCode, is refused above.
    EXPECT_DOUBLE_EQ(*r->paymentAmount, 120.0);
    EXPECT_DOUBLE_EQ(*r->expirationTime, 1700000000000.0);
    ASSERT_TRUE(r->nextAction);
    EXPECT_EQ(r->nextAction->redirectUrl, "https://acs/x");
    // The redirectType field is filled from the key "type"; the key "redirectType" is skipped, as
    // "unknown" is.
    EXPECT_EQ(r->nextAction->redirectType, "THREE_D_SECURE");

    auto nullAction = parse(R"({"nextAction":null})");
    ASSERT_TRUE(nullAction.hasValue());
    // A null action decodes successfully and counts as no action, so callers must test nextAction
    // before using it.
    EXPECT_FALSE(nullAction->nextAction);
}

TEST(PaymentChargeResponseCoding, EncodesPresentFieldsInFieldOrder) {
    PaymentChargeResponse only;
    only.referenceNumber = "9912";
    EXPECT_EQ(encode(only)->dump(), R"({"referenceNumber":"9912"})");

    auto r = parse(R"({"branchServiceFees":2.5,"taxes":1,"nextAction":{"type":"3DS"},"walletQr":"data:,x",
                       "merchantRefNumber":"M1","statusCode":200})");
    ASSERT_TRUE(r.hasValue());
    // Output follows the field order, not the input order. taxes was given as 1 but prints as 1.0
    // because it is a double, whereas statusCode stays 200.
    EXPECT_EQ(encode(*r)->dump(),
              R"({"merchantRefNumber":"M1","statusCode":200,"walletQr":"data:,x","nextAction":{"type":"3DS"},"taxes":1.0,"branchServiceFees":2.5})");
}

TEST(PaymentChargeResponseCoding, NonFiniteAmountFailsEncodingInsteadOfThrowing) {
    PaymentChargeResponse r;
    // JSON has no way to write infinity, so encode has to report this through its result, which
    // the caller must check.
    r.orderAmount = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(encode(r).hasValue());
}

TEST(PaymentChargeResponseCoding, MemberwiseInitLeavesTaxesAndBranchFeesEmpty) {
    // Designated initialisers have to follow the declaration order of the fields, so reordering
    // them in the argument type breaks this call. taxes and branchServiceFees are not given here
    // and must stay absent rather than become 0.
    PaymentChargeResponse r({.referenceNumber = "R", .expirationTime = 0, .statusCode = 200,
                             .orderAmount = 10.0, .nextAction = vorek::NextActionModel{.redirectUrl = "u"}});
    EXPECT_EQ(r.referenceNumber, "R");
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.nextAction->redirectUrl, "u");
    EXPECT_FALSE(r.taxes || r.branchServiceFees);
}

} // namespace
