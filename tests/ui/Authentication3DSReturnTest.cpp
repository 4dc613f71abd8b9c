// The 3-D Secure return: which addresses count as the library's return page, what its query
// gives, and that only the first return is reported.
#include "sdk/card_manager/screens/Authentication3DSReturn.hpp"
#include "sdk/core/Constants.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {
// The tests below dereference this result directly where they parse, so the addresses they build
// must be well-formed.
std::optional<platform::URL> url(const std::string& text) { return platform::URL::fromString(text); }
const std::string kReturn = rawValue(PaymentURLs::return3DURL);
} // namespace

TEST(Authentication3DSReturnTest, AddressesThatBeginWithTheReturnAddressMatch) {
    const auto at = kReturn.find("://");
    const std::string scheme = kReturn.substr(0, at);
    const std::string rest = kReturn.substr(at + 3);
    struct Case {
        std::string address;
        bool matches;
    };
    // Matching is by prefix, so "x", "/" or a longer path after the return address still counts. A
    // different scheme, port, host or letter case in the path breaks the prefix. In the
    // "@evil.example" row the real host is merely the user part of the address, and in the
    // "?next=" row the return address sits inside another page's query.
    const Case cases[] = {
        {kReturn, true},
        {kReturn + "?statusCode=200&referenceNumber=R1", true},
        {(scheme == "https" ? "http://" : "https://") + rest, false},
        {scheme + "://evil.example/returnpage?statusCode=200", false},
        {scheme + "://" + rest + "x", true},
        {scheme + "://" + rest + "/", true},
        {scheme + "://" + rest + "/more?statusCode=200", true},
        {scheme + "://" + rest.substr(0, rest.find('/')) + ":8080/returnpage", false},
        {scheme + "://" + rest.substr(0, rest.find('/')) + "@evil.example/returnpage", false},
        {scheme + "://evil.example/?next=" + kReturn, false},
        {scheme + "://" + rest.substr(0, rest.find('/')) + ".evil.example/returnpage", false},
        {scheme + "://" + rest.substr(0, rest.find('/')) + "/RETURNPAGE", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Authentication3DSReturn::isReturnURL(url(c.address)), c.matches) << c.address;
    EXPECT_FALSE(Authentication3DSReturn::isReturnURL(std::nullopt));
}

TEST(Authentication3DSReturnTest, QueryFieldsAndTheirDefaults) {
    auto only = Authentication3DSReturn::parsePaymentResponse(*url(kReturn + "?statusCode=200"));
    EXPECT_EQ(only.statusCode, 200);
    // An amount missing from the query reads as 0.0, while a missing text field stays empty.
    for (auto amount : {only.orderAmount, only.paymentAmount, only.vorekFees, only.shippingFees, only.expirationTime})
        EXPECT_EQ(amount, std::optional<double>(0.0));
    for (auto text : {only.type, only.referenceNumber, only.merchantRefNumber, only.paymentMethod, only.customerMobile,
                      only.customerMail, only.customerProfileId, only.signature, only.statusDescription})
        EXPECT_FALSE(text);
    EXPECT_FALSE(only.nextAction);
    EXPECT_FALSE(only.walletQr);

    auto full = Authentication3DSReturn::parsePaymentResponse(*url(
        kReturn + "?type=ChargeResponse&referenceNumber=R77&merchantRefNumber=ORDER-1001&orderAmount=230.5"
                  "&paymentAmount=232.75&vorekFees=2.25&paymentMethod=PayUsingCC&customerMobile=01012345678"
                  "&customerMail=mona%40example.com&customerProfileId=cust-777&signature=ABC&statusCode=-5"
                  "&statusDescription=Declined%20by%20issuer&shippingFees=0&referenceNumber=R78"));
    EXPECT_EQ(full.type, std::optional<std::string>("ChargeResponse"));
    EXPECT_EQ(full.referenceNumber, std::optional<std::string>("R77"));  // the first of two
    EXPECT_EQ(full.merchantRefNumber, std::optional<std::string>("ORDER-1001"));
    // These amounts are exact in binary (230.5, 232.75, 2.25), so plain equality is enough.
    EXPECT_EQ(full.orderAmount, 230.5);
    EXPECT_EQ(full.paymentAmount, 232.75);
    EXPECT_EQ(full.vorekFees, 2.25);
    EXPECT_EQ(full.shippingFees, 0.0);
    EXPECT_EQ(full.customerMail, std::optional<std::string>("mona@example.com"));
    EXPECT_EQ(full.statusCode, -5);
    EXPECT_EQ(full.statusDescription, std::optional<std::string>("Declined by issuer"));
    EXPECT_EQ(full.signature, std::optional<std::string>("ABC"));

    // A field that is present but unreadable comes back empty, unlike a missing amount. The first
    // three rows leave orderAmount out, so it still has its 0.0 default and counts as present.
    struct Odd {
        std::string query;
        bool statusPresent;
        bool orderAmountPresent;
    };
    // The status must be a whole number that fits: "200.0" has a fraction part, and the twenty
    // nines exceed what 64 bits can hold. A comma is not accepted as a decimal separator.
    const Odd odd[] = {
        {"statusCode=200.0", false, true},
        {"statusCode=", false, true},
        {"statusCode=99999999999999999999", false, true},
        {"statusCode=200&orderAmount=ten", true, false},
        {"statusCode=200&orderAmount=", true, false},
        {"statusCode=200&orderAmount=1,5", true, false},
    };
    for (const auto& o : odd) {
        auto r = Authentication3DSReturn::parsePaymentResponse(*url(kReturn + "?" + o.query));
        EXPECT_EQ(r.statusCode.has_value(), o.statusPresent) << o.query;
        EXPECT_EQ(r.orderAmount.has_value(), o.orderAmountPresent) << o.query;
    }
}

// Amounts and a description do not identify a charge by themselves, and an empty or non-numeric
// status counts as none. Status 0 does count: what matters is that a number was read, not its
// value.
TEST(Authentication3DSReturnTest, AReturnNamesAChargeByAStatusOrAReferenceNumber) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"?", false},
        {"?orderAmount=230.50&paymentAmount=235.10&statusDescription=Done", false},
        {"?statusCode=&referenceNumber=", false},
        {"?statusCode=ok", false},
        {"?statusCode=200", true},
        {"?statusCode=9901", true},
        {"?statusCode=0", true},
        {"?referenceNumber=7000001", true},
    };
    // Each query brings its own "?", so the first row tests the bare return address.
    for (const auto& [query, named] : cases)
        EXPECT_EQ(Authentication3DSReturn::namesCharge(*url(kReturn + query)), named) << query;
}

// The watcher keeps state between calls, so the order of these steps matters.
TEST(Authentication3DSReturnTest, OnlyTheFirstReturnIsTaken) {
    Authentication3DSReturn watcher;
    // Another page's address or an absent one must not use up the single report, or the real
    // return below would yield nothing.
    EXPECT_FALSE(watcher.take(url("http://127.0.0.1:9/acs/authenticate?transactionId=1")));
    EXPECT_FALSE(watcher.take(std::nullopt));
    auto first = watcher.take(url(kReturn + "?statusCode=200&referenceNumber=R1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->referenceNumber, std::optional<std::string>("R1"));
    // The same address again and then one with a different status are both refused, so the watcher
    // goes by having reported once, not by comparing addresses.
    EXPECT_FALSE(watcher.take(url(kReturn + "?statusCode=200&referenceNumber=R1")));
    EXPECT_FALSE(watcher.take(url(kReturn + "?statusCode=500")));
    EXPECT_TRUE(watcher.hasReturned());
}
