// The gateway simulator itself, over plain HTTP: what it does with bodies and queries no well-behaved
// client sends, with requests at the same time, and with more than one simulator in a process.
// Each test starts simulators of its own, so every ledger starts from the seed.
#include "tools/gateway-sim/src/GatewaySimulator.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <gtest/gtest.h>
#include "tools/gateway-sim/src/HttpLib.hpp"
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

const std::string kMerchant = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kSecureKey = "9f1e2d3c4b5a69788796a5b4c3d2e1f0";
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kMonaMobile = "01012345678";
const std::string kMonaCashAccount = "300001012345678";
const std::string kChargePath = "/dodeduvo-api/api/payments/charge";

httplib::Headers gatewayHeaders(const std::string& token = kMonaToken) {
    httplib::Headers headers{{"Accept", "application/json"}, {"Accept-Language", "en-gb"}};
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

// A charge body of `method` for `amount`, signed as the gateway checks it (no extra pieces).
json signedCharge(const std::string& method, double amount, const std::string& reference) {
    char amountText[64];
    std::snprintf(amountText, sizeof amountText, "%.2f", amount);
    return {{"merchantCode", kMerchant},
            {"merchantRefNum", reference},
            {"customerProfileId", "cust-777"},
            {"customerMobile", kMonaMobile},
            {"paymentMethod", method},
            {"amount", amount},
            {"signature", gatewaysim::sha256Hex(kMerchant + reference + "cust-777" + method + amountText + kSecureKey)}};
}

json post(gatewaysim::GatewaySimulator& sim, const std::string& path, const json& body,
          const std::string& token = kMonaToken) {
    httplib::Client client("127.0.0.1", sim.port());
    auto reply = client.Post(path.c_str(), gatewayHeaders(token), body.dump(), "application/json");
    if (!reply) return json{{"transportError", true}};
    auto parsed = json::parse(reply->body, nullptr, false);
    if (!parsed.is_object()) parsed = json{{"body", reply->body}};
    parsed["httpStatus"] = reply->status;
    return parsed;
}

json get(gatewaysim::GatewaySimulator& sim, const std::string& target) {
    httplib::Client client("127.0.0.1", sim.port());
    auto headers = gatewayHeaders();
    headers.emplace("Content-Type", "application/json");
    auto reply = client.Get(target.c_str(), headers);
    if (!reply) return json{{"transportError", true}};
    auto parsed = json::parse(reply->body, nullptr, false);
    if (parsed.is_object()) parsed["httpStatus"] = reply->status;
    return parsed;
}

double monaPoints(gatewaysim::GatewaySimulator& sim) {
    json profile = get(sim, "/dodeduvo-api/api/customers/auth-data");
    for (const auto& account : profile.value("walletAccounts", json::array()))
        if (account.value("accountTypeCode", "") == "LYA") return account.value("balance", -1.0);
    return -1;
}

bool paid(const json& reply) { return reply.value("statusCode", 0) == 200; }

struct Started {
    gatewaysim::GatewaySimulator sim;
    Started() { EXPECT_TRUE(sim.start(0)); }
};

} // namespace

TEST(GatewaySimulator, HistoryPagesFarPastTheEndAreEmptyAndTheServerKeepsAnswering) {
    Started s;
    const std::string base = "/dodeduvo-api/api/merchant/promo/customer-points?mobileNo=" + kMonaMobile +
                             "&merchantAccNo=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D";
    // Mona has 23 entries: the last page is partial, every page after it is empty, however far.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {"&page=2&size=10", 3u},
        {"&page=0&size=9223372036854775807", 23u},
        {"&page=3&size=10", 0u},
        {"&page=2305843009213693952&size=4", 0u},
        {"&page=4611686018427387904&size=2", 0u},
        {"&page=9223372036854775807&size=9223372036854775807", 0u},
    };
    for (const auto& [query, expected] : cases) {
        json page = get(s.sim, base + query);
        ASSERT_FALSE(page.contains("transportError")) << query;
        EXPECT_EQ(page.value("httpStatus", 0), 200) << query;
        EXPECT_EQ(page.value("loyaltyTransactionModels", json::array()).size(), expected) << query;
        EXPECT_EQ(page.value("resultCount", 0), 23) << query;
    }
}

TEST(GatewaySimulator, NegativeAmountsAndRefusedPurchasesLeaveBalancesAsTheyWere) {
    Started s;
    // Cash account: a refused negative charge does not raise the 750.50 balance above 800.
    json negative = signedCharge("CashAccount", -100.0, "neg-cash");
    negative["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
    EXPECT_FALSE(paid(post(s.sim, kChargePath, negative)));
    json large = signedCharge("CashAccount", 800.0, "cash-800");
    large["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
    EXPECT_EQ(post(s.sim, kChargePath, large).value("statusCode", 0), 412);

    // Points: a negative loyalty charge and a purchase with an amount that is no number move no points.
    const double before = monaPoints(s.sim);
    ASSERT_GT(before, 0);
    EXPECT_FALSE(paid(post(s.sim, kChargePath, signedCharge("Loyalty", -50.0, "neg-points"))));
    json purchase = {{"customerIdentifier", kMonaMobile},
                     {"merchantAccountNumber", kMerchant},
                     {"walletAccount", {{"accountTypeCode", "LYA"}, {"accountNumber", "1000" + kMonaMobile}}},
                     {"offerId", 501},
                     {"voucherAmount", "fifty"}};
    EXPECT_EQ(post(s.sim, "/dodeduvo-api/api/merchant/promo/vouchers/buy", purchase).value("httpStatus", 0), 400);
    EXPECT_EQ(monaPoints(s.sim), before);

    // The well-formed purchase still goes through and debits.
    purchase["voucherAmount"] = 50;
    EXPECT_EQ(post(s.sim, "/dodeduvo-api/api/merchant/promo/vouchers/buy", purchase).value("httpStatus", 0), 200);
    EXPECT_LT(monaPoints(s.sim), before);
}

TEST(GatewaySimulator, ASingleUseCouponPaysForOneChargeOnlyEvenWhenChargesArriveTogether) {
    Started s;
    const json coupon = {{"coupon", "ONCE50"}};
    // A cash-account charge refused for its balance gives the coupon back.
    json tooLarge = signedCharge("CashAccount", 10000.0, "cash-large");
    tooLarge["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
    tooLarge["couponValidationRequest"] = coupon;
    EXPECT_EQ(post(s.sim, kChargePath, tooLarge).value("statusCode", 0), 412);

    constexpr int kCharges = 8;
    std::atomic<int> ready{0};
    std::atomic<int> accepted{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kCharges; ++i) {
        threads.emplace_back([&, i] {
            json body = signedCharge("CashOnDelivery", 120.0, "cod-" + std::to_string(i));
            body["couponValidationRequest"] = coupon;
            ++ready;
            while (ready < kCharges) std::this_thread::yield();
            if (paid(post(s.sim, kChargePath, body))) ++accepted;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(accepted, 1);
}

namespace {

// A saved-card charge with 3-D Secure that redeems the single-use coupon and 100 points.
json secureCardCharge(gatewaysim::GatewaySimulator& sim, const std::string& reference) {
    const std::string returnUrl = "http://merchant.vorek.example/returnpage";
    json body = {{"merchantCode", kMerchant},   {"merchantRefNum", reference},  {"customerProfileId", "cust-777"},
                 {"paymentMethod", "CARD"},     {"amount", 200.0},              {"cardToken", "ctok-mona-master"},
                 {"cvv", "456"},                {"enable3DS", true},            {"returnUrl", returnUrl},
                 {"loyaltyPoints", 100},        {"couponValidationRequest", {{"coupon", "ONCE50"}}}};
    body["signature"] = gatewaysim::sha256Hex(kMerchant + reference + "cust-777CARD200.00ctok-mona-master456" + returnUrl + kSecureKey);
    return post(sim, kChargePath, body);
}

// The payer authenticates on the access page of a charge's next action: where it sends the payer.
std::string authenticate(gatewaysim::GatewaySimulator& sim, const json& charge) {
    const std::string page = charge["nextAction"].value("redirectUrl", "");
    httplib::Client client("127.0.0.1", sim.port());
    auto reply = client.Get(page.substr(page.find("/acs/")).c_str());
    return reply && reply->status == 302 ? reply->get_header_value("Location") : std::string();
}

} // namespace

TEST(GatewaySimulator, AThreeDSecureChargeTakesItsCouponAndPointsOnlyWhenThePayerAuthenticates) {
    Started s;
    const double pointsBefore = monaPoints(s.sim);
    // The payer closes the step: nothing is taken, and the next try is not refused for the coupon.
    json abandoned = secureCardCharge(s.sim, "3ds-closed");
    ASSERT_TRUE(abandoned.contains("nextAction")) << abandoned.dump();
    EXPECT_EQ(monaPoints(s.sim), pointsBefore);
    json retried = secureCardCharge(s.sim, "3ds-retried");
    ASSERT_TRUE(retried.contains("nextAction")) << retried.dump();
    EXPECT_EQ(monaPoints(s.sim), pointsBefore);

    // Authenticating takes the charge: 200 with the card fee (4.50), less ONCE50 and 100 points (5.00).
    const std::string back = authenticate(s.sim, retried);
    EXPECT_NE(back.find("statusCode=200"), std::string::npos) << back;
    EXPECT_NE(back.find("paymentAmount=149.5"), std::string::npos) << back;
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);

    // The coupon is spent now: the closed charge's page, opened late, sends the payer back refused
    // and takes nothing; a new charge with the coupon is refused at once.
    const std::string late = authenticate(s.sim, abandoned);
    EXPECT_NE(late.find("statusCode=409"), std::string::npos) << late;
    EXPECT_NE(late.find("Coupon"), std::string::npos) << late;
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);
    EXPECT_EQ(secureCardCharge(s.sim, "3ds-again").value("statusCode", 0), 409);
}

TEST(GatewaySimulator, ARefusedValUChargeLeavesItsVerificationForTheNextTry) {
    Started s;
    json once = signedCharge("CashOnDelivery", 120.0, "spends-once50");
    once["couponValidationRequest"] = {{"coupon", "ONCE50"}};
    ASSERT_TRUE(paid(post(s.sim, kChargePath, once)));

    const std::string code = "VALU-5508";
    auto valu = [&](const std::string& reference) {
        json body = signedCharge("VALU", 1500.0, reference);
        body["valuCustomerCode"] = code;
        body["signature"] = gatewaysim::sha256Hex(kMerchant + reference + "cust-777VALU1500.00" + code + kSecureKey);
        return body;
    };
    json verified = post(s.sim, kChargePath, valu("valu-1"));
    ASSERT_TRUE(paid(verified)) << verified.dump();
    json charge = valu("valu-1");
    charge["valUBillData"] = {{"orderRefNo", verified.value("referenceNumber", "")},
                              {"transactionId", verified["valUCustomerVerificationResponse"].value("TRANSACTION_ID", "")},
                              {"customerCode", code},
                              {"amountPaid", 1500.0},
                              {"tenure", 6},
                              {"otpValue", "482913"}};
    // The settlement is refused for the spent coupon; the verification still pays, once.
    charge["couponValidationRequest"] = {{"coupon", "ONCE50"}};
    EXPECT_EQ(post(s.sim, kChargePath, charge).value("statusCode", 0), 409);
    charge.erase("couponValidationRequest");
    json retried = post(s.sim, kChargePath, charge);
    EXPECT_TRUE(paid(retried)) << retried.dump();
    EXPECT_EQ(post(s.sim, kChargePath, charge).value("statusCode", 0), 9926);
}

TEST(GatewaySimulator, EachSimulatorKeepsItsOwnLedgersAndSavedCards) {
    Started first;
    Started second;
    const double firstBefore = monaPoints(first.sim);
    const double secondBefore = monaPoints(second.sim);
    json charge = post(first.sim, kChargePath, signedCharge("Loyalty", 10.0, "points-10"));
    ASSERT_TRUE(paid(charge)) << charge.dump();
    EXPECT_LT(monaPoints(first.sim), firstBefore);
    EXPECT_EQ(monaPoints(second.sim), secondBefore);

    // A card saved with one simulator is gone with it; the next starts from the seeded cards.
    const std::string list = "/dodeduvo-api/api/cards/cardToken?merchantCode=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D"
                             "&customerProfileId=cust-777&signature=" +
                             gatewaysim::sha256Hex(kMerchant + "cust-777" + kSecureKey);
    std::size_t seeded = 0;
    for (int round = 0; round < 2; ++round) {
        auto sim = std::make_unique<gatewaysim::GatewaySimulator>();
        ASSERT_TRUE(sim->start(0));
        std::size_t cards = get(*sim, list).value("cards", json::array()).size();
        if (round == 0) seeded = cards;
        EXPECT_EQ(cards, seeded) << "round " << round;
        json save = {{"merchantCode", kMerchant}, {"customerProfileId", "cust-777"}, {"cardNumber", "4000000000000002"},
                     {"expiryMonth", "12"}, {"expiryYear", "30"}, {"cvv", "123"}};
        EXPECT_EQ(post(*sim, "/dodeduvo-api/api/cards/cardToken", save).value("httpStatus", 0), 200);
        EXPECT_EQ(get(*sim, list).value("cards", json::array()).size(), seeded + 1);
    }
}

TEST(GatewaySimulator, RecordsThePathAsSentAndRefusesPortsOutsideTheRange) {
    Started s;
    httplib::Client client("127.0.0.1", s.sim.port());
    auto reply = client.Get("/be-api/areas/1%2F2%20x", gatewayHeaders());
    ASSERT_TRUE(reply);
    auto recorded = s.sim.recordedRequests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].path, "/be-api/areas/1%2F2%20x");

    for (int port : {-1, 65536, 70000}) {
        gatewaysim::GatewaySimulator other;
        EXPECT_FALSE(other.start(port)) << port;
    }
}

TEST(GatewaySimulator, BillItemsWithWrongTypedFieldsGetAGatewayErrorNotAServerFault) {
    Started s;
    auto envelope = [](const std::string& code, json items) {
        return json{{"type", "BillRequestDataModel"},
                    {"messagCode", code},
                    {"senderCode", kMerchant},
                    {"recieverCode", "VOREK"},
                    {"merchant", {{"accountNumber", kMerchant}}},
                    {"billData", {{"merchantRefNum", kMerchant}, {"totalAmount", 100.0}, {"billItems", std::move(items)}}}};
    };
    const std::vector<std::pair<json, int>> cases = {
        {json::array({{{"price", 60.0}, {"quantity", 1}}, {{"price", 40.0}, {"quantity", nullptr}}}), 200},
        {json::array({{{"price", "60"}, {"quantity", 1}}}), 400},
        {json::array({{{"price", 60.0}, {"quantity", "two"}}}), 400},
        {json::array({"an item"}), 400},
    };
    for (const auto& code : {"BillUploadRq", "GetShippingFeesRq"}) {
        for (const auto& [items, status] : cases) {
            json reply = post(s.sim, "/dodeduvo-api/api/merchant/info", envelope(code, items));
            EXPECT_EQ(reply.value("httpStatus", 0), status) << code << " " << items.dump();
        }
    }
}

TEST(GatewaySimulator, WrongTypedChargeAndPromoFieldsAreRefusedBeforeACouponIsSpent) {
    Started s;
    json promo = {{"coupon", "SAVE10"}, {"purchaseAmount", 100.0}, {"purchaseItems", json::array({{{"itemSKU", "A"}, {"price", "100"}}})}};
    EXPECT_EQ(post(s.sim, "/dodeduvo-api/api/merchant/promo/coupons/validate?merchantAccNo=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D", promo)
                  .value("httpStatus", 0),
              400);

    json cod = signedCharge("CashOnDelivery", 120.0, "cod-fees");
    cod["couponValidationRequest"] = {{"coupon", "ONCE50"}};
    cod["selectedDeliveryType"] = {{"shippingFees", "fifteen"}};
    EXPECT_EQ(post(s.sim, kChargePath, cod).value("statusCode", 0), 400);
    cod["selectedDeliveryType"] = {{"shippingFees", 15.0}};
    json accepted = post(s.sim, kChargePath, cod);
    EXPECT_TRUE(paid(accepted)) << accepted.dump();
    EXPECT_EQ(accepted.value("shippingFees", 0.0), 15.0);
}

TEST(GatewaySimulator, ChargesTheOrderWithItsFeesDeliveryAndTaxLessItsDiscounts) {
    Started s;
    const json nextDay = {{"name", "Next day"}, {"code", "DELIVERY"}, {"courierCode", "SWIFT"}, {"shippingFees", 25.0}, {"tax", 3.5}};
    struct Case {
        const char* name;
        json charge;
        double vorekFees, shippingFees, taxes, paymentAmount;
    };
    std::vector<Case> cases = {
        // The merchant's wallet fee: 1% of 230, within 0.5 and 10.
        {"wallet percentage fee", signedCharge("MWALLET", 230.0, "w-1"), 2.3, 0, 0, 232.3},
        // Cash on delivery: a fixed fee of 5 (no percentage), the courier's option and its tax.
        {"delivery option", signedCharge("CashOnDelivery", 230.0, "cod-1"), 5, 25, 3.5, 263.5},
        // Pay at outlet: a fixed fee of 3; SAVE10 takes 10% of the sub-total off.
        {"coupon", signedCharge("PayAtVorek", 230.0, "out-1"), 3, 0, 0, 210},
        // A line's tax, and an add-on's, are the host's own figures: no body sends them, and a
        // line that carries one anyway adds nothing to what the gateway charges.
        {"cart line tax", signedCharge("CashOnDelivery", 205.0, "cod-2"), 5, 0, 0, 210},
        // 200 points redeemed for 10.00.
        {"points", signedCharge("CashOnDelivery", 230.0, "cod-3"), 5, 0, 0, 225},
    };
    cases[1].charge["selectedDeliveryType"] = nextDay;
    cases[2].charge["couponValidationRequest"] = {{"coupon", "SAVE10"}, {"purchaseAmount", 230.0}};
    cases[3].charge["chargeItems"] = json::array(
        {{{"price", 100.0}, {"quantity", 2}, {"tax", 14.0}, {"addons", json::array({{{"price", 5.0}, {"tax", 1.0}}})}}});
    cases[4].charge["loyaltyPoints"] = 200;
    cases[4].charge["loyaltyPointsMonetary"] = 10.0;
    for (const auto& c : cases) {
        json reply = post(s.sim, kChargePath, c.charge);
        ASSERT_TRUE(paid(reply)) << c.name << ": " << reply.dump();
        EXPECT_DOUBLE_EQ(reply.value("orderAmount", -1.0), c.charge["amount"].get<double>()) << c.name;
        EXPECT_DOUBLE_EQ(reply.value("vorekFees", -1.0), c.vorekFees) << c.name;
        EXPECT_DOUBLE_EQ(reply.value("shippingFees", -1.0), c.shippingFees) << c.name;
        EXPECT_DOUBLE_EQ(reply.value("taxes", -1.0), c.taxes) << c.name;
        EXPECT_DOUBLE_EQ(reply.value("paymentAmount", -1.0), c.paymentAmount) << c.name;
    }
}

TEST(GatewaySimulator, ACashAccountPaysOnlyForTheCustomerWhoseTokenItIs) {
    Started s;
    auto balance = [&] {
        for (const auto& account : get(s.sim, "/dodeduvo-api/api/customers/auth-data").value("walletAccounts", json::array()))
            if (account.value("accountTypeCode", "") == "SDA") return account.value("balance", -1.0);
        return -1.0;
    };
    const double before = balance();
    json charge = signedCharge("CashAccount", 100.0, "cash-other");
    charge["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
    // Karim's token, Mona's account: refused as a gateway would, as if there were no such account.
    json refused = post(s.sim, kChargePath, charge, "tok-karim-7d793037a0760186");
    EXPECT_EQ(refused.value("statusCode", 0), 404) << refused.dump();
    EXPECT_FALSE(paid(refused));
    // No token at all: no one's account pays.
    EXPECT_FALSE(paid(post(s.sim, kChargePath, charge, "")));
    EXPECT_DOUBLE_EQ(balance(), before);
    // Her own token pays from it.
    EXPECT_TRUE(paid(post(s.sim, kChargePath, charge)));
    EXPECT_DOUBLE_EQ(balance(), before - 100);
}

TEST(GatewaySimulator, BalancesMoveByWhatWasChargedAndInconsistentChargesAreRefused) {
    Started s;
    const double pointsBefore = monaPoints(s.sim);
    // 100 less FLAT25, and 100 points (5.00) redeemed: the account pays 70.00.
    json cash = signedCharge("CashAccount", 100.0, "cash-1");
    cash["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
    cash["couponValidationRequest"] = {{"coupon", "FLAT25"}};
    cash["loyaltyPoints"] = 100;
    json reply = post(s.sim, kChargePath, cash);
    ASSERT_TRUE(paid(reply)) << reply.dump();
    EXPECT_DOUBLE_EQ(reply.value("paymentAmount", -1.0), 70.0);
    EXPECT_DOUBLE_EQ(reply.value("cashAccountBalance", -1.0), 680.5);
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);
    // The profile shows the cash account the charge debited.
    json profile = get(s.sim, "/dodeduvo-api/api/customers/auth-data");
    double shown = -1;
    for (const auto& account : profile.value("walletAccounts", json::array()))
        if (account.value("accountTypeCode", "") == "SDA") shown = account.value("balance", -1.0);
    EXPECT_DOUBLE_EQ(shown, 680.5);

    // A loyalty payment is made in points: 40.00 at 0.05 a point.
    ASSERT_TRUE(paid(post(s.sim, kChargePath, signedCharge("Loyalty", 40.0, "points-40"))));
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100 - 800);

    // Charges whose fields disagree are refused, and take nothing.
    const double pointsNow = monaPoints(s.sim);
    std::vector<std::pair<const char*, json>> refused;
    json morePointsThanOrder = signedCharge("CashOnDelivery", 20.0, "bad-1");
    morePointsThanOrder["loyaltyPoints"] = 1000;  // 50.00 against 25.00
    refused.emplace_back("points worth more than the order", morePointsThanOrder);
    json valueWithoutPoints = signedCharge("CashOnDelivery", 100.0, "bad-2");
    valueWithoutPoints["loyaltyPointsMonetary"] = 10.0;
    refused.emplace_back("money value without points", valueWithoutPoints);
    json valueAbovePoints = signedCharge("CashOnDelivery", 100.0, "bad-3");
    valueAbovePoints["loyaltyPoints"] = 100;
    valueAbovePoints["loyaltyPointsMonetary"] = 50.0;
    refused.emplace_back("points worth less than their money value", valueAbovePoints);
    json cheaperDelivery = signedCharge("CashOnDelivery", 100.0, "bad-4");
    cheaperDelivery["selectedDeliveryType"] = {{"name", "Next day"}, {"courierCode", "SWIFT"}, {"shippingFees", 5.0}};
    refused.emplace_back("a courier's option at another price", cheaperDelivery);
    for (auto [name, body] : refused) {
        body["couponValidationRequest"] = {{"coupon", "ONCE50"}};
        EXPECT_EQ(post(s.sim, kChargePath, body).value("httpStatus", 0), 400) << name;
    }
    EXPECT_EQ(monaPoints(s.sim), pointsNow);
    json once = signedCharge("CashOnDelivery", 120.0, "once");
    once["couponValidationRequest"] = {{"coupon", "ONCE50"}};
    EXPECT_TRUE(paid(post(s.sim, kChargePath, once)));
}

TEST(GatewaySimulator, AnswersUncompressedUnlessAskedToCompress) {
    Started s;
    s.sim.script("t/reply", gatewaysim::Reply{200, "application/json", json{{"text", std::string(4096, 'a')}}.dump()});
    httplib::Client client("127.0.0.1", s.sim.port());
    client.set_decompress(false);
    const httplib::Headers accepting{{"Accept-Encoding", "gzip, deflate"}};

    auto plain = client.Get("/t/reply", accepting);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    EXPECT_EQ(json::parse(plain->body)["text"].get<std::string>().size(), 4096u);

    s.sim.setCompressesReplies(true);
    auto packed = client.Get("/t/reply", accepting);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    EXPECT_LT(packed->body.size(), 4096u);
}

namespace {
// Waits (yielding, without sleeping) until `condition` holds; false after ten seconds.
template <class Condition>
bool eventually(Condition condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}
} // namespace

// A request left in flight never holds a stop up: its delayed reply is cut short and waited for,
// the threads are joined, and the port takes no more connections. The same simulator starts again.
TEST(GatewaySimulator, StoppingEndsTheRequestInFlightBeforeItReturns) {
    Started s;
    s.sim.script("t/slow", gatewaysim::Reply{200, "application/json", R"({"late":true})", 600});
    std::optional<int> status;
    std::thread client([&, port = s.sim.port()] {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(std::chrono::seconds(600));
        if (auto reply = c.Get("/t/slow")) status = reply->status;
    });
    ASSERT_TRUE(eventually([&] { return s.sim.requestsInFlight() == 1; }));
    int port = s.sim.port();
    s.sim.stop();
    EXPECT_EQ(s.sim.requestsInFlight(), 0);
    EXPECT_FALSE(s.sim.isRunning());
    client.join();
    EXPECT_EQ(status, 200);

    httplib::Client refused("127.0.0.1", port);
    EXPECT_FALSE(refused.Get("/t/slow"));
    ASSERT_TRUE(s.sim.start(0));
    s.sim.clearScripts();
    EXPECT_EQ(get(s.sim, "/no/such/route").value("httpStatus", 0), 404);
}

// A harness winding a run down cuts delays short, for requests already waiting and for those
// that arrive while it does; afterwards delays hold again.
TEST(GatewaySimulator, CuttingDelaysAnswersDelayedRepliesAtOnceUntilCleared) {
    Started s;
    s.sim.script("t/slow", gatewaysim::Reply{200, "application/json", R"({"late":true})", 600});
    std::atomic<int> answered{0};
    auto ask = [&, port = s.sim.port()] {
        httplib::Client c("127.0.0.1", port);
        c.set_read_timeout(std::chrono::seconds(600));
        if (auto reply = c.Get("/t/slow"); reply && reply->status == 200) ++answered;
    };
    std::thread waiting(ask);
    ASSERT_TRUE(eventually([&] { return s.sim.requestsInFlight() == 1; }));
    s.sim.setCutsDelays(true);
    waiting.join();
    std::thread(ask).join();  // arrives while delays are cut
    EXPECT_EQ(answered, 2);
    EXPECT_TRUE(s.sim.waitUntilIdle(10));

    s.sim.setCutsDelays(false);
    std::thread held(ask);
    ASSERT_TRUE(eventually([&] { return s.sim.requestsInFlight() == 1; }));
    EXPECT_EQ(answered, 2);
    s.sim.stop();
    held.join();
    EXPECT_EQ(answered, 3);
}

namespace {

// Today's month and the one before it, as an expiry month and a two-digit year.
std::pair<std::string, std::string> expiryMonthsAgo(int months) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    gmtime_r(&now, &today);
    int month = (today.tm_year + 1900) * 12 + today.tm_mon - months;
    char mm[8], yy[8];
    std::snprintf(mm, sizeof mm, "%02d", month % 12 + 1);
    std::snprintf(yy, sizeof yy, "%02d", (month / 12) % 100);
    return {mm, yy};
}

// A card-number charge, signed as the gateway checks it (no plan, no 3-D Secure).
json cardNumberCharge(const std::string& number, const std::string& month, const std::string& year,
                      const std::string& cvv, const std::string& reference) {
    json body = signedCharge("CARD", 100.0, reference);
    body["language"] = "en-gb";
    body["cardNumber"] = number;
    body["cardExpiryMonth"] = month;
    body["cardExpiryYear"] = year;
    body["cvv"] = cvv;
    body["signature"] = gatewaysim::sha256Hex(kMerchant + reference + "cust-777" + "CARD" + "100.00" + number + year +
                                              month + cvv + kSecureKey);
    return body;
}

json savedCardCharge(const std::string& cvv, const std::string& reference) {
    json body = signedCharge("CARD", 100.0, reference);
    body["cardToken"] = "ctok-mona-visa";
    body["cvv"] = cvv;
    body["signature"] = gatewaysim::sha256Hex(kMerchant + reference + "cust-777" + "CARD" + "100.00" + "ctok-mona-visa" +
                                              cvv + kSecureKey);
    return body;
}

json walletCharge(const std::string& wallet, const std::string& reference) {
    json body = signedCharge("MWALLET", 100.0, reference);
    body["debitMobileWalletNo"] = wallet;
    body["signature"] =
        gatewaysim::sha256Hex(kMerchant + reference + "cust-777" + "MWALLET" + "100.00" + wallet + kSecureKey);
    return body;
}

} // namespace

// Card data and wallet numbers no issuer would take are refused as a gateway refuses them: a
// charge with its decline answer (HTTP 200, the gateway's code and words), a card to keep with an
// error answer (HTTP 400, the same code and words). The seeded cards and numbers still pay.
TEST(GatewaySimulator, RefusesCardDataAndWalletNumbersNoIssuerWouldTake) {
    Started s;
    const auto [thisMonth, thisYear] = expiryMonthsAgo(0);
    const auto [lastMonth, lastMonthsYear] = expiryMonthsAgo(1);
    struct Case {
        const char* name;
        std::string number, month, year, cvv;
        int code;  // 200: taken
        const char* description;
    };
    const Case cards[] = {
        {"a seeded card", "4111111111111111", "12", "29", "123", 200, nullptr},
        {"a four-digit CVV", "5555555555554444", "11", "28", "1234", 200, nullptr},
        {"this month's expiry", "4111111111111111", thisMonth, thisYear, "123", 200, nullptr},
        {"expired last month", "4111111111111111", lastMonth, lastMonthsYear, "123", 9904, "Card expired"},
        {"expired long ago", "4111111111111111", "01", "20", "123", 9904, "Card expired"},
        {"month 13", "4111111111111111", "13", "29", "123", 9903, "Invalid expiry date"},
        {"month 00", "4111111111111111", "00", "29", "123", 9903, "Invalid expiry date"},
        {"a one-digit month", "4111111111111111", "5", "29", "123", 9903, "Invalid expiry date"},
        {"a check digit that fails", "4111111111111112", "12", "29", "123", 9902, "Invalid card number"},
        {"a letter in the number", "41111111111a1111", "12", "29", "123", 9902, "Invalid card number"},
        {"eleven digits", "41111111116", "12", "29", "123", 9902, "Invalid card number"},
        {"a CVV with a letter", "4111111111111111", "12", "29", "4a6", 9906, "Invalid CVV"},
        {"a five-digit CVV", "4111111111111111", "12", "29", "45678", 9906, "Invalid CVV"},
        {"a two-digit CVV", "4111111111111111", "12", "29", "12", 9906, "Invalid CVV"},
        {"the number before the expiry", "4111111111111112", "13", "20", "4a6", 9902, "Invalid card number"},
    };
    int n = 0;
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        json charged = post(s.sim, kChargePath, cardNumberCharge(c.number, c.month, c.year, c.cvv, "cc-" + std::to_string(++n)));
        EXPECT_EQ(charged.value("httpStatus", 0), 200);
        EXPECT_EQ(charged.value("statusCode", 0), c.code) << charged.dump();
        json kept = post(s.sim, "/dodeduvo-api/api/cards/cardToken",
                         {{"merchantCode", kMerchant}, {"customerProfileId", "cust-777"}, {"cardNumber", c.number},
                          {"expiryMonth", c.month}, {"expiryYear", c.year}, {"cvv", c.cvv}});
        if (c.code == 200) {
            EXPECT_TRUE(paid(charged)) << charged.dump();
            EXPECT_EQ(kept.value("httpStatus", 0), 200) << kept.dump();
            continue;
        }
        EXPECT_EQ(charged.value("code", ""), std::to_string(c.code));
        EXPECT_EQ(charged.value("statusDescription", ""), c.description);
        EXPECT_EQ(kept.value("httpStatus", 0), 400);
        EXPECT_EQ(kept.value("statusCode", 0), c.code) << kept.dump();
        EXPECT_EQ(kept.value("statusDescription", ""), c.description);
    }

    // A saved card is charged with its CVV alone.
    for (const auto& [cvv, code] : std::vector<std::pair<std::string, int>>{{"123", 200}, {"4a6", 9906}, {"45678", 9906}}) {
        SCOPED_TRACE("saved card, CVV " + cvv);
        json charged = post(s.sim, kChargePath, savedCardCharge(cvv, "sc-" + cvv));
        EXPECT_EQ(charged.value("statusCode", 0), code) << charged.dump();
    }

    // A wallet request goes only to a mobile wallet's number.
    const std::pair<const char*, int> wallets[] = {{"01012345678", 200}, {"01512345678", 200}, {"0101", 9907},
                                                   {"01012abc678", 9907}, {"010123456789", 9907}, {"01312345678", 9907}};
    for (const auto& [wallet, code] : wallets) {
        SCOPED_TRACE(std::string("wallet ") + wallet);
        json charged = post(s.sim, kChargePath, walletCharge(wallet, std::string("w-") + wallet));
        EXPECT_EQ(charged.value("httpStatus", 0), 200);
        EXPECT_EQ(charged.value("statusCode", 0), code) << charged.dump();
        if (code != 200) {
            EXPECT_EQ(charged.value("statusDescription", ""), "Invalid wallet number");
        }
    }
}

namespace {

// What a client read of the access page of a charge's next action, asked at `port` (the
// simulator's own address or its fault-injecting one): -1 when no answer was read.
struct PageAnswer {
    int status = -1;
    std::string location;
};

PageAnswer askAccessPage(int port, const json& charge) {
    const std::string page = charge["nextAction"].value("redirectUrl", "");
    httplib::Client client("127.0.0.1", port);
    auto reply = client.Get(page.substr(page.find("/acs/")).c_str());
    if (!reply) return {};
    return {reply->status, reply->get_header_value("Location")};
}

// The port of "http://127.0.0.1:PORT/".
int portOf(const std::string& base) { return std::atoi(base.substr(base.rfind(':') + 1).c_str()); }

bool paidReturn(const PageAnswer& answer) {
    return answer.status == 302 && answer.location.find("statusCode=200") != std::string::npos;
}

} // namespace

// An issuer's page asked again for a step it has decided (a reload, a GET sent again after its
// answer was lost) answers with the same redirect and takes nothing more: taking the charge again
// would be refused for the coupon the first answer spent. A step it never held is unknown.
TEST(GatewaySimulator, TheAccessPageAnswersAStepItDecidedWithTheSameRedirectAndTakesNothingMore) {
    Started s;
    const double pointsBefore = monaPoints(s.sim);
    json charge = secureCardCharge(s.sim, "3ds-reloaded");
    ASSERT_TRUE(charge.contains("nextAction")) << charge.dump();
    const PageAnswer first = askAccessPage(s.sim.port(), charge);
    ASSERT_TRUE(paidReturn(first)) << first.status << " " << first.location;
    for (int reload = 1; reload <= 2; ++reload) {
        const PageAnswer again = askAccessPage(s.sim.port(), charge);
        EXPECT_EQ(again.status, 302) << reload;
        EXPECT_EQ(again.location, first.location) << reload;
    }
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);

    json unknown = get(s.sim, "/acs/authenticate?transactionId=3ds-999999");
    EXPECT_EQ(unknown.value("httpStatus", 0), 404);
    EXPECT_EQ(unknown.value("statusDescription", ""), "Unknown authentication") << unknown.dump();
}

// The issuer takes the charge and its answer is lost on the way: the connection reset before any
// byte of it, or halfway through its body. Asked again (a transport sending the GET again), the
// page gives the paid redirect; with the plan spoiling the request sent again as well, the client
// reads no answer at all. Either way the charge was taken once.
TEST(GatewaySimulator, AnAccessPageAnswerLostAfterTheChargeWasTakenIsGivenAgainWhenAskedAgain) {
    for (gatewaysim::Fault fault : {gatewaysim::Fault::ResetBeforeReply, gatewaysim::Fault::ResetMidReply}) {
        for (int faultedRequests : {1, -1}) {
            SCOPED_TRACE(gatewaysim::faultName(fault) + ", faulted requests " + std::to_string(faultedRequests));
            Started s;
            const double pointsBefore = monaPoints(s.sim);
            s.sim.setFaultPlan({.probability = 1, .faults = {fault}, .faultedRequests = faultedRequests}, "/acs/authenticate");
            const int front = portOf(s.sim.faultBaseURL());
            json charge = secureCardCharge(s.sim, "3ds-lost");
            ASSERT_TRUE(charge.contains("nextAction")) << charge.dump();

            EXPECT_EQ(askAccessPage(front, charge).status, -1);
            EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100) << "taken before its answer was lost";
            const PageAnswer resent = askAccessPage(front, charge);
            if (faultedRequests == 1) {
                EXPECT_TRUE(paidReturn(resent)) << resent.status << " " << resent.location;
            } else {
                EXPECT_EQ(resent.status, -1);
            }
            EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);
            EXPECT_EQ(s.sim.injectedFaults()[fault], faultedRequests == 1 ? 1 : 2);
        }
    }
}

// A charge whose answer is slow in coming (late, or trickling over ten minutes) is taken as it
// arrives: the account is debited while its answer is still on the way. Cutting delays (a
// harness winding down) lets the rest of the answer go at once, whole.
TEST(GatewaySimulator, AChargeAnsweredSlowlyIsTakenWhileItsAnswerIsOnTheWay) {
    const std::pair<const char*, gatewaysim::FaultPlan> plans[] = {
        {"late reply", {.probability = 1, .faults = {gatewaysim::Fault::LateReply}, .replyDelay = 600}},
        {"slow body", {.probability = 1, .faults = {gatewaysim::Fault::SlowBody}, .slowSeconds = 600}},
    };
    for (const auto& [name, plan] : plans) {
        SCOPED_TRACE(name);
        Started s;
        auto balance = [&] {
            for (const auto& account : get(s.sim, "/dodeduvo-api/api/customers/auth-data").value("walletAccounts", json::array()))
                if (account.value("accountTypeCode", "") == "SDA") return account.value("balance", -1.0);
            return -1.0;
        };
        const double before = balance();
        s.sim.setFaultPlan(plan, kChargePath);
        json charge = signedCharge("CashAccount", 100.0, "cash-slow");
        charge["cashAccount"] = {{"accountNumber", kMonaCashAccount}};
        std::optional<json> answer;
        std::atomic<bool> answered{false};
        std::thread client([&, port = portOf(s.sim.faultBaseURL())] {
            httplib::Client c("127.0.0.1", port);
            c.set_read_timeout(std::chrono::seconds(900));
            if (auto reply = c.Post(kChargePath.c_str(), gatewayHeaders(), charge.dump(), "application/json"))
                answer = json::parse(reply->body, nullptr, false);
            answered = true;
        });
        const bool takenFirst = eventually([&] { return balance() < before; });
        const bool stillOnItsWay = !answered;
        s.sim.setCutsDelays(true);
        client.join();
        s.sim.setCutsDelays(false);
        EXPECT_TRUE(takenFirst);
        EXPECT_TRUE(stillOnItsWay);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(paid(*answer)) << answer->dump();
        EXPECT_DOUBLE_EQ(balance(), before - 100);
    }
}

// The controls: a page the issuer refuses before taking anything (a 403, once), and a page whose
// connection is refused (nothing listens at its address). Neither takes anything, and the next
// try pays.
TEST(GatewaySimulator, AnAccessPageRefusedBeforeAnythingWasTakenLeavesTheChargeForTheNextTry) {
    Started s;
    const double pointsBefore = monaPoints(s.sim);
    s.sim.setFaultPlan({.probability = 1, .faults = {gatewaysim::Fault::ServerError}, .errorStatus = 403, .faultedRequests = 1},
                       "/acs/authenticate");
    const int front = portOf(s.sim.faultBaseURL());
    json refused = secureCardCharge(s.sim, "3ds-refused");
    EXPECT_EQ(askAccessPage(front, refused).status, 403);
    EXPECT_EQ(monaPoints(s.sim), pointsBefore);
    EXPECT_TRUE(paidReturn(askAccessPage(front, refused)));
    EXPECT_EQ(monaPoints(s.sim), pointsBefore - 100);

    // The refused pages are kept as the gateway's state goes back to the seed.
    s.sim.setRefusedAccessPages(1);
    s.sim.restoreSeededState();
    const std::string nowhere = s.sim.refusedBaseURL();
    json away = secureCardCharge(s.sim, "3ds-away");
    ASSERT_TRUE(away.contains("nextAction")) << away.dump();
    const std::string page = away["nextAction"].value("redirectUrl", "");
    EXPECT_EQ(page.rfind(nowhere + "acs/authenticate?", 0), 0u) << page;
    httplib::Client client("127.0.0.1", portOf(nowhere));
    EXPECT_EQ(client.Get(page.substr(page.find("/acs/")).c_str()).error(), httplib::Error::Connection);
    EXPECT_EQ(monaPoints(s.sim), pointsBefore);
    json next = secureCardCharge(s.sim, "3ds-next");
    EXPECT_TRUE(paidReturn(askAccessPage(s.sim.port(), next)));

    // Every page until the plans are cleared.
    s.sim.restoreSeededState();
    s.sim.setRefusedAccessPages(-1);
    for (const char* reference : {"3ds-away-1", "3ds-away-2"})
        EXPECT_EQ(secureCardCharge(s.sim, reference)["nextAction"].value("redirectUrl", "").rfind(nowhere, 0), 0u) << reference;
    s.sim.clearFaultPlans();
    const std::string own = secureCardCharge(s.sim, "3ds-own")["nextAction"].value("redirectUrl", "");
    EXPECT_EQ(own.rfind("http://127.0.0.1:" + std::to_string(s.sim.port()) + "/acs/", 0), 0u) << own;
}

// A fault plan as a launch file writes it: every field read, faulting every request unless it
// says otherwise; a field, fault name or value type it does not know refuses the plan.
TEST(GatewaySimulator, AFaultPlanWrittenAsJsonReadsItsFieldsAndRefusesWhatItDoesNotKnow) {
    std::string error;
    auto plan = gatewaysim::faultPlanFromJson(json::parse(
        R"({"faults": ["reset-mid-reply", "late-reply"], "replyDelay": 70, "slowSeconds": 61.5, "errorStatus": 403,
            "faultedRequests": 1, "seed": 7})"), &error);
    ASSERT_TRUE(plan) << error;
    EXPECT_EQ(plan->faults, (std::vector{gatewaysim::Fault::ResetMidReply, gatewaysim::Fault::LateReply}));
    EXPECT_EQ(plan->probability, 1);
    EXPECT_EQ(plan->replyDelay, 70);
    EXPECT_EQ(plan->slowSeconds, 61.5);
    EXPECT_EQ(plan->errorStatus, 403);
    EXPECT_EQ(plan->faultedRequests, 1);
    EXPECT_EQ(plan->seed, 7u);
    for (gatewaysim::Fault fault : gatewaysim::allFaults()) EXPECT_EQ(gatewaysim::faultNamed(gatewaysim::faultName(fault)), fault);

    const std::pair<const char*, const char*> refused[] = {
        {R"({"faults": ["slow"]})", R"(unknown fault "slow")"},
        {R"({"delay": 70})", R"(unknown fault plan field "delay")"},
        {R"({"replyDelay": "70"})", R"(fault plan field "replyDelay" has the wrong type)"},
        {R"({"faultedRequests": 1.5})", R"(fault plan field "faultedRequests" has the wrong type)"},
        {R"(["late-reply"])", "a fault plan is a JSON object"},
    };
    for (const auto& [written, reason] : refused) {
        error.clear();
        EXPECT_FALSE(gatewaysim::faultPlanFromJson(json::parse(written), &error)) << written;
        EXPECT_EQ(error, reason) << written;
    }
}
