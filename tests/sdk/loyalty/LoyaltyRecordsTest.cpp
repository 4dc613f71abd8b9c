// Strict decoding and present-only encoding of the loyalty reply records.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"
#include "sdk/loyalty/ProgramVouchersModel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::Json;
using platform::coding::decode;
using platform::coding::encode;
using namespace vorek;

namespace {
// Pins how JSON text becomes loyalty records and how records become text again. Replies go through
// decode, which yields either a whole record or no value, and the tests separate three outcomes: a
// wrong type rejects the reply, a missing or null key leaves an empty optional, and an unknown key
// is ignored. Encoding is compared as dumped text, so key order and number format count too. The
// account look-up, the shared base of the history records and the built-in sample offers are
// checked on top of that.
template <class T>
bool decodes(const std::string& text) {
    return decode<T>(std::string_view(text)).hasValue();
}

// One row of the rejection table. The callable hides the record type, so rows for different
// records can share one vector.
struct RejectCase {
    const char* name;
    std::function<bool()> decodes;
};
} // namespace

// Decoding is all or nothing: a bad value deep in a nested list discards its good neighbours
// instead of being skipped or defaulted.
TEST(LoyaltyRecords, ValuesOfTheWrongTypeFailTheWholeReply) {
    // Types are not converted in either direction: "10" is no number, 1 is no boolean, and 12.5 is
    // not cut down to an integer id. In the fifth row the LYA account would decode alone, yet the
    // id "x" beside it fails the profile. A null list element is refused too, although a null
    // member merely counts as absent.
    const std::vector<RejectCase> cases = {
        {"profile monetaryValue as number", [] { return decodes<CustomerLoyaltyInfo>(R"({"walletAccounts":[{"accountTypeCode":"LYA","monetaryValue":12.5}]})"); }},
        {"profile balance as string", [] { return decodes<CustomerLoyaltyInfo>(R"({"walletAccounts":[{"balance":"10"}]})"); }},
        {"profile id as fraction", [] { return decodes<CustomerLoyaltyInfo>(R"({"id":12.5})"); }},
        {"account enabled as 1", [] { return decodes<CustomerLoyaltyInfo>(R"({"walletAccounts":[{"enabled":1}]})"); }},
        {"one bad account beside a good LYA", [] { return decodes<CustomerLoyaltyInfo>(R"({"walletAccounts":[{"accountTypeCode":"LYA","balance":5},{"id":"x"}]})"); }},
        {"profile not an object", [] { return decodes<CustomerLoyaltyInfo>("[]"); }},
        {"points amount as string", [] { return decodes<CustomerPointsHistoryModel>(R"({"loyaltyTransactionModels":[{"amount":"5"}]})"); }},
        {"points date as string", [] { return decodes<CustomerPointsHistoryModel>(R"({"loyaltyTransactionModels":[{"transactionDate":"1714550400000"}]})"); }},
        {"third transaction bad", [] { return decodes<CustomerPointsHistoryModel>(R"({"loyaltyTransactionModels":[{"id":1},{"id":2},{"branch":7}]})"); }},
        {"vouchers with a null element", [] { return decodes<CustomerVouchersHistoryModel>(R"({"vouchers":[{"couponId":1},null]})"); }},
        {"vouchers with a text element", [] { return decodes<CustomerVouchersHistoryModel>(R"({"vouchers":["x"]})"); }},
        {"couponId as string", [] { return decodes<CustomerVouchersHistoryModel>(R"({"vouchers":[{"couponId":"7"}]})"); }},
        {"couponExpiry as fraction", [] { return decodes<CustomerVouchersHistoryModel>(R"({"vouchers":[{"couponExpiry":1.5}]})"); }},
        {"offer id as string", [] { return decodes<std::vector<ProgramVouchersModel>>(R"([{"id":1},{"id":"12"}])"); }},
        {"offer gift as number", [] { return decodes<ProgramVouchersModel>(R"({"gift":3})"); }},
        {"gift points cost as fraction", [] { return decodes<ProgramVouchersModel>(R"({"gift":{"loyaltyPointCost":150.5}})"); }},
        {"gift points cost as string", [] { return decodes<ProgramVouchersModel>(R"({"gift":{"loyaltyPointCost":"150"}})"); }},
        {"canRetrievedOnline as 1", [] { return decodes<ProgramVouchersModel>(R"({"gift":{"canRetrievedOnline":1}})"); }},
        {"programType as text", [] { return decodes<ProgramVouchersModel>(R"({"gift":{"program":{"programType":"x"}}})"); }},
        {"supportedGiftTypes with null", [] { return decodes<ProgramVouchersModel>(R"({"gift":{"program":{"programType":{"supportedGiftTypes":[null]}}}})"); }},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the name tells
    // which row it was.
    for (const auto& c : cases) EXPECT_FALSE(c.decodes()) << c.name;
}

TEST(LoyaltyRecords, MissingAndNullKeysLeaveFieldsAbsent) {
    auto profile = decode<CustomerLoyaltyInfo>(std::string_view("{}"));
    ASSERT_TRUE(profile.hasValue());
    // The list itself is an empty optional here, so the look-up has to cope with no list as well
    // as with an empty one.
    EXPECT_FALSE(profile->walletAccounts);
    EXPECT_FALSE(profile->getLoyaltyAccount());
    EXPECT_FALSE(CustomerLoyaltyInfo{}.getCashAccount());

    // Null and missing are mixed on purpose: transactionStatus is null, branch is not there at
    // all, and both must read as absent.
    auto page = decode<CustomerPointsHistoryModel>(std::string_view(
        R"({"loyaltyTransactionModels":[{"id":4,"transactionStatus":null,"points":10,"transactionDate":1714550400123}],"resultCount":null})"));
    ASSERT_TRUE(page.hasValue());
    ASSERT_EQ(page->loyaltyTransactionModels->size(), 1u);
    const auto& t = page->loyaltyTransactionModels->front();
    EXPECT_FALSE(t.transactionStatus);
    EXPECT_FALSE(t.branch);
    EXPECT_EQ(*t.points, 10.0);
    // The millisecond value is far beyond 32 bits and must come back exact to the last digit.
    EXPECT_EQ(*t.transactionDate, 1714550400123);
    EXPECT_FALSE(page->resultCount);

    auto vouchers = decode<CustomerVouchersHistoryModel>(std::string_view(R"({"vouchers":[],"totalElements":25,"other":1})"));
    ASSERT_TRUE(vouchers.hasValue());
    // An empty array is a present list with no elements, whereas the null a few lines below gives
    // no list. Callers can tell the two apart.
    EXPECT_TRUE(vouchers->vouchers && vouchers->vouchers->empty());
    EXPECT_EQ(*vouchers->totalElements, 25);
    EXPECT_FALSE(decode<CustomerVouchersHistoryModel>(std::string_view(R"({"vouchers":null})"))->vouchers);

    // Three kinds of sparse offer: null members, an unknown key "x", and an empty gift object. The
    // last still yields a gift, only with its own fields absent.
    auto offers = decode<std::vector<ProgramVouchersModel>>(std::string_view(R"([{"id":null,"gift":null},{"id":12,"x":true},{"gift":{}}])"));
    ASSERT_TRUE(offers.hasValue());
    EXPECT_FALSE((*offers)[0].id);
    EXPECT_FALSE((*offers)[0].gift);
    EXPECT_EQ(*(*offers)[1].id, 12);
    ASSERT_TRUE((*offers)[2].gift);
    EXPECT_FALSE((*offers)[2].gift->loyaltyPointCost);
    EXPECT_TRUE(decode<std::vector<ProgramVouchersModel>>(std::string_view("[]"))->empty());
}

// Order in the reply decides between duplicates: of the two LYA accounts with ids 2 and 3, the
// look-up returns id 2. The cash account is the one coded SDA.
TEST(LoyaltyRecords, AccountLookUpTakesTheFirstExactTypeCode) {
    auto profile = decode<CustomerLoyaltyInfo>(std::string_view(R"({"walletAccounts":[
        {"accountTypeCode":"SDA","id":1},{"accountTypeCode":"LYA","id":2},{"accountTypeCode":"LYA","id":3}]})"));
    ASSERT_TRUE(profile.hasValue());
    EXPECT_EQ(*profile->getLoyaltyAccount()->id, 2);
    EXPECT_EQ(*profile->getCashAccount()->id, 1);

    // Matching ignores neither case nor surrounding spaces, and an account without a type code is
    // passed over rather than treated as an error.
    auto nearMisses = decode<CustomerLoyaltyInfo>(std::string_view(
        R"({"walletAccounts":[{"accountTypeCode":"lya"},{"accountTypeCode":" LYA"},{"accountTypeCode":"LYA "},{"id":9}]})"));
    ASSERT_TRUE(nearMisses.hasValue());
    EXPECT_FALSE(nearMisses->getLoyaltyAccount());
    EXPECT_FALSE(decode<CustomerLoyaltyInfo>(std::string_view(R"({"walletAccounts":[]})"))->getCashAccount());
}

TEST(LoyaltyRecords, EncodingWritesPresentFieldsOnly) {
    // A null that was read is not written back: monetaryValue disappears from the output instead
    // of returning as null.
    auto account = decode<WalletAccounts>(std::string_view(R"({"accountTypeCode":"LYA","balance":120.5,"monetaryValue":null})"));
    ASSERT_TRUE(account.hasValue());
    EXPECT_EQ(encode(*account)->dump(), R"({"accountTypeCode":"LYA","balance":120.5})");

    auto voucher = decode<Vouchers>(std::string_view(R"({"couponId":7,"maskedCode":"AB**","junk":1})"));
    EXPECT_EQ(encode(*voucher)->dump(), R"({"couponId":7,"maskedCode":"AB**"})");
    // A whole number is accepted for a fractional field, so 50 reads as 50.0; the reverse, a
    // fraction for an integer field, is refused in the table above.
    EXPECT_EQ(*decode<Vouchers>(std::string_view(R"({"discountAmount":50})"))->discountAmount, 50.0);

    ProgramVouchersModel offer;
    offer.id = 5;
    EXPECT_EQ(encode(offer)->dump(), R"({"id":5})");
    Gift gift;
    gift.loyaltyPointCost = 2000;
    gift.cashAmount = 100.0;
    // The text comparison fixes the number format: the point cost is written as the integer 2000,
    // while the cash amount keeps its fraction as 100.0.
    EXPECT_EQ(encode(gift)->dump(), R"({"loyaltyPointCost":2000,"cashAmount":100.0})");
}

TEST(LoyaltyRecords, HistoryRecordsShareTheMarkerType) {
    // Ownership through the base pointer works, and the dynamic cast recovers the concrete record.
    // The page that holds transactions is not itself a history item, so its cast gives null.
    std::shared_ptr<HistoryItemProtocol> item = std::make_shared<Vouchers>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Vouchers>(item));
    EXPECT_FALSE(std::dynamic_pointer_cast<CustomerPointsHistoryModel>(item));
}

TEST(ProgramVouchersModel, MockedDataRepeatsFourOffersFourTimes) {
    auto offers = ProgramVouchersModel::getMockedData();
    ASSERT_EQ(offers.size(), 16u);
    // The offers repeat with a period of four, so indices 0, 4, 8 and 12 hold the first offer and
    // 3, 7, 11 and 15 the last.
    for (std::size_t i : {0u, 4u, 8u, 12u}) {
        EXPECT_EQ(*offers[i].gift->loyaltyPointCost, 2000);
        EXPECT_EQ(*offers[i].gift->cashAmount, 100.0);
    }
    for (std::size_t i : {3u, 7u, 11u, 15u}) {
        EXPECT_EQ(*offers[i].gift->loyaltyPointCost, 9000);
        EXPECT_EQ(*offers[i].gift->cashAmount, 800.0);
    }
    for (const auto& o : offers) {
        // Sample offers fill in the gift figures but carry no id, so code fed with them cannot
        // rely on one.
        EXPECT_FALSE(o.id || o.loyaltyProgram || o.status || o.gift->giftType);
    }
}
