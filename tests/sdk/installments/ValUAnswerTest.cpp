// The ValU verification answer: strict decoding, exact key names, tenure equality, encoding.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {
// Decodes a raw body into the whole answer or an error; the tests below use it for both outcomes.
platform::Expected<valUInstallmentsPlans, platform::DecodingError> decodeAnswer(const std::string& body) {
    return platform::coding::decode<valUInstallmentsPlans>(std::string_view(body));
}
} // namespace

// The nested object arrives under valUCustomerVerificationResponse and lands in valUCustomer.
// Unknown keys are skipped at each level, whole numbers are accepted for the amounts, and the
// tenures keep the order sent: 12 months stays ahead of 6.
TEST(ValUAnswer, DecodesTheGatewaysAnswerWithItsTenuresInOrder) {
    auto a = decodeAnswer(R"({"type":"ValUCustomerVerificationResponse","referenceNumber":"7100001",
        "merchantRefNumber":"R1","statusCode":200,"statusDescription":"ok","extra":[1],
        "valUCustomerVerificationResponse":{"TRANSACTION_ID":"","TOTAL_FINANCED_AMOUNT":1500,"other":true,
          "TENURE_LIST":[{"TENURE_MONTH":12,"EMI":1000},{"TENURE_MONTH":6,"EMI":262.5,"x":"y"}]}})");
    ASSERT_TRUE(a.hasValue()) << a.error().message;
    EXPECT_EQ(a->referenceNumber, "7100001");
    EXPECT_EQ(a->statusCode, 200);
    ASSERT_TRUE(a->valUCustomer);
    // An empty string counts as present; it is not turned into an absent value.
    EXPECT_EQ(a->valUCustomer->transactionID, "");
    EXPECT_EQ(a->valUCustomer->totalFinancedAmount, 1500.0);
    ASSERT_TRUE(a->valUCustomer->tenureList);
    EXPECT_EQ(*a->valUCustomer->tenureList, (std::vector<TenureList>{{12, 1000.0}, {6, 262.5}}));
}

// Separates three states that are easy to confuse: a missing key, an explicit null and an empty
// value. The first two leave the field empty, while an empty list is kept as a list with no
// entries.
TEST(ValUAnswer, AbsentEmptyAndMisnamedParts) {
    auto empty = decodeAnswer("{}");
    ASSERT_TRUE(empty.hasValue());
    EXPECT_FALSE(empty->type || empty->referenceNumber || empty->merchantRefNumber || empty->valUCustomer ||
                 empty->statusCode || empty->statusDescription);

    auto list = decodeAnswer(R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[]}})");
    ASSERT_TRUE(list.hasValue());
    ASSERT_TRUE(list->valUCustomer->tenureList);
    EXPECT_TRUE(list->valUCustomer->tenureList->empty());
    EXPECT_FALSE(decodeAnswer(R"({"valUCustomerVerificationResponse":{"TENURE_LIST":null}})")->valUCustomer->tenureList);

    // Key names are exact: a look-alike leaves the field absent.
    EXPECT_FALSE(decodeAnswer(R"({"valUCustomer":{"TRANSACTION_ID":"T"}})")->valUCustomer);
    EXPECT_FALSE(decodeAnswer(R"({"valUCustomerVerificationResponse":{"transactionID":"T"}})")->valUCustomer->transactionID);
    // The list entry itself is still created when its key is misspelt; it is just an entry without
    // a month.
    EXPECT_FALSE(decodeAnswer(R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[{"tenure_month":3}]}})")
                     ->valUCustomer->tenureList->front()
                     .tenureMonth);
}

// Each body has one wrong type, at a different depth. A null tenure list is accepted above, but a
// null entry inside the list is not, and a month of 12.5 is rejected rather than rounded.
TEST(ValUAnswer, OneWrongValueAnywhereFailsTheWholeAnswer) {
    const char* bad[] = {
        R"([])",
        R"({"statusCode":"200"})",
        R"({"referenceNumber":7100001})",
        R"({"valUCustomerVerificationResponse":[]})",
        R"({"valUCustomerVerificationResponse":{"TRANSACTION_ID":42}})",
        R"({"valUCustomerVerificationResponse":{"TOTAL_FINANCED_AMOUNT":"1500"}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[null]}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[3]}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[{"TENURE_MONTH":12.5}]}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[{"TENURE_MONTH":"12"}]}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[{"TENURE_MONTH":12,"EMI":"1000"}]}})",
        R"({"valUCustomerVerificationResponse":{"TENURE_LIST":[{"EMI":true}]}})",
    };
    for (const char* body : bad) EXPECT_FALSE(decodeAnswer(body).hasValue()) << body;
}

// An absent field is not equal to zero, which matters because the default constructor gives 0 and
// 0.0 while absent() gives two empty fields. Decoding an empty object yields the latter, so
// TenureList() cannot stand for "nothing sent".
TEST(ValUAnswer, TenureEqualityComparesBothFieldsAsOptionals) {
    EXPECT_EQ((TenureList{12, 1000.0}), (TenureList{12, 1000.0}));
    EXPECT_NE((TenureList{12, std::nullopt}), (TenureList{12, 0.0}));
    EXPECT_EQ(TenureList::absent(), (TenureList{std::nullopt, std::nullopt}));
    EXPECT_EQ(TenureList(), (TenureList{0, 0.0}));
    auto decoded = platform::coding::decode<TenureList>(Json::object());
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_NE(TenureList(), *decoded);
    EXPECT_EQ(TenureList::absent(), *decoded);
}

// Empty optionals leave no key behind, whereas a tenure list that is present but has no entries is
// written as [].
TEST(ValUAnswer, EncodingWritesPresentFieldsOnly) {
    valUInstallmentsPlans a;
    a.referenceNumber = "7100001";
    EXPECT_EQ(platform::coding::encode(a).value().dump(), R"({"referenceNumber":"7100001"})");
    ValUCustomer c;
    c.tenureList = std::vector<TenureList>{};
    EXPECT_EQ(platform::coding::encode(c).value().dump(), R"({"TENURE_LIST":[]})");
    a.valUCustomer = ValUCustomer{"T", 1.5, std::vector<TenureList>{{3, 2.0}}};
    // Goes out and back through JSON, which shows that encoding and decoding agree on the key
    // names of the nested parts.
    auto back = platform::coding::decode<valUInstallmentsPlans>(platform::coding::encode(a).value());
    ASSERT_TRUE(back.hasValue());
    EXPECT_EQ(back->valUCustomer->tenureList, a.valUCustomer->tenureList);
    EXPECT_EQ(back->valUCustomer->transactionID, "T");
}
