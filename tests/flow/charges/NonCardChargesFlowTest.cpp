// Non-card charges and promo codes through the payment service against the loopback gateway.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_requests/PayByCashAccountParams.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {

// The merchant and its key belong together: the fixture gives both to each run, and the signature
// test keeps the first while changing the second to get a refusal.
const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kNileKey = "9f1e2d3c4b5a69788796a5b4c3d2e1f0";

// What one charge came to. The tests expect either a response or an error, and `charge` checks
// that the completion was called exactly once.
struct Charged {
    int calls = 0;
    std::shared_ptr<PaymentChargeResponse> response;
    std::shared_ptr<VorekError> error;
};

class NonCardChargesFlowTest : public testsupport::SimulatorTest {
  protected:
    // The order matters: the base class provides the simulator whose address is used at the end,
    // and the reset comes before the customer, merchant and items are filled in, so that it cannot
    // undo them.
    void SetUp() override {
        SimulatorTest::SetUp();
        platform::RunReset::resetAll();
        auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        customer->setCustomerProfileId("cust-777");
        customer->setToken("tok-mona-5d41402abc4b2a76");
        auto& run = *SDKInitializeModel::shared();
        run.customer = customer;
        run.merchant = std::make_shared<LaunchMerchantModel>(kNile, "order-42", kNileKey);
        run.chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("A1", "Cake", 100, 2)};
        // Points the SDK at this test's own simulator, so the charges go to it and `lastBody` can
        // read them back.
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
    // The tests fill objects shared by the whole process, such as the launch model and the loyalty
    // data, so the run is reset after a test as well as before it.
    void TearDown() override { platform::RunReset::resetAll(); }

    using Operation = std::function<void(PaymentInfo::ChargeCompletion)>;
    // Runs one payment to its end. The operation is handed a completion that fills a shared
    // outcome, so a late call still finds live memory. After the first call the queue is drained,
    // which lets a second one surface and fail the check on `calls`.
    static Charged charge(const Operation& operation) {
        auto outcome = std::make_shared<Charged>();
        operation([outcome](auto response, auto error) {
            ++outcome->calls;
            outcome->response = response;
            outcome->error = error;
        });
        EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
        platform::MainQueue::shared().drain();
        EXPECT_EQ(outcome->calls, 1);
        return *outcome;
    }
    // Reads whichever request the simulator recorded last, so it has to be asked before anything
    // else is sent. With no request it gives a null value; looking up a key in that gives null
    // too, so a comparison fails instead of throwing.
    Json lastBody() {
        auto requests = sim().recordedRequests();
        return requests.empty() ? Json() : Json::parse(requests.back().body);
    }
};

} // namespace

TEST_F(NonCardChargesFlowTest, EachMethodIsChargedAndAnswered) {
    auto info = PaymentInfo::shared();
    // `method` is the name expected both in the request body and in the gateway's answer, which
    // catches a payment sent under one method and answered as another.
    struct Case {
        const char* name;
        Operation operation;
        const char* method;
    };
    const std::vector<Case> cases = {
        {"reference", [&](auto done) { info->payUsingReferenceNumber(200, nullptr, done); }, "PayAtVorek"},
        {"notification", [&](auto done) { info->payUsingR2P("01012345678", 200, nullptr, done); }, "MWALLET"},
        {"qr", [&](auto done) { info->payUsingQRCode(200, nullptr, done); }, "MWALLET"},
        {"cash on delivery", [&](auto done) { info->payUsingCashOnDelivery(200, nullptr, done); }, "CashOnDelivery"},
        {"avl",
         [&](auto done) {
             // The only row that builds a card: an AVL transfer is given full card details along
             // with the sender and the beneficiary's wallet.
             SavedCard card;
             card.cardNumber = "4111111111111111", card.cardExpiryYear = "29", card.cardExpiryMonth = "07",
             card.cvv = "123";
             info->loadAVL({.card = card, .amount = 200, .senderName = "Mona", .beneficiaryWalletNumber = "0100"},
                           done);
         },
         "PayUsingCC"},
    };
    for (const auto& c : cases) {
        Charged result = charge(c.operation);
        ASSERT_FALSE(result.error) << c.name << ": " << (result.error ? result.error->message().value_or("") : "");
        ASSERT_TRUE(result.response) << c.name;
        EXPECT_EQ(result.response->statusCode, 200) << c.name;
        EXPECT_EQ(result.response->paymentMethod, c.method) << c.name;
        EXPECT_TRUE(result.response->referenceNumber) << c.name;
        EXPECT_EQ(lastBody()["paymentMethod"], c.method) << c.name;
    }
    // Index 2 is the `qr` row, so a row added above it would shift this check to another method.
    // The loop cannot tell `qr` from `notification`, since both are sent as `MWALLET`; only the QR
    // image does.
    Charged qr = charge(cases[2].operation);
    ASSERT_TRUE(qr.response && qr.response->walletQr);
    // The match is tied to position 0: the image has to arrive as inline PNG data, not as an
    // address to fetch it from.
    EXPECT_EQ(qr.response->walletQr->rfind("data:image/png;base64,iVBORw0KGgo", 0), 0u);
}

TEST_F(NonCardChargesFlowTest, AvlTransferIsCheckedAsATransferWithOrWithoutThreeDSecure) {
    // The transfer signs no plan and no return URL, and needs the beneficiary's wallet.
    SavedCard card;
    card.cardNumber = "4111111111111111", card.cardExpiryYear = "29", card.cardExpiryMonth = "07", card.cvv = "123";
    // Varies only the two things under test. An empty optional stands for a value the caller did
    // not give, which for `secure` is not the same as `false`.
    auto transfer = [&](std::optional<bool> secure, std::optional<std::string> wallet) {
        return charge([&](auto done) {
            PaymentInfo::shared()->loadAVL(
                {.card = card, .enable3DS = secure, .amount = 200, .senderName = "Mona", .beneficiaryWalletNumber = wallet},
                done);
        });
    };
    for (std::optional<bool> secure : {std::optional<bool>(), std::optional<bool>(true)}) {
        Charged sent = transfer(secure, "0100");
        ASSERT_TRUE(sent.response) << (sent.error ? sent.error->message().value_or("") : "");
        // The description carries the wallet number back, which shows that the gateway handled the
        // charge as a transfer and received the beneficiary.
        EXPECT_EQ(sent.response->statusDescription, "Transferred to wallet 0100");
    }
    // Checks only that a transfer without a wallet ends in an error; it does not say whether the
    // SDK or the gateway refuses it.
    Charged noWallet = transfer(std::nullopt, std::nullopt);
    EXPECT_FALSE(noWallet.response);
    EXPECT_TRUE(noWallet.error);
}

TEST_F(NonCardChargesFlowTest, CashAccountChargeUsesTheLoadedProfileAndDebitsTheBalance) {
    // As the checkout does: load the customer's loyalty profile and keep it for the run.
    auto loaded = std::make_shared<int>(0);
    // Fetching the profile and keeping it are separate steps: the completion has to store it, and
    // the cash account payments below depend on that.
    LoyaltyInfo::shared()->fetchCustomerInfo([loaded](auto profile, auto error) {
        ++*loaded;
        EXPECT_FALSE(error);
        LoyaltyInfo::shared()->setCustomerInfo(profile);
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return *loaded > 0; }, 20));
    ASSERT_TRUE(LoyaltyInfo::shared()->customerInfo());

    // Passes nothing but the amount, so the account type and number checked below cannot have come
    // from this call.
    auto pay = [](double amount) {
        return charge([amount](auto done) { PaymentInfo::shared()->payUsingCashAccount(amount, nullptr, done); });
    };
    Charged first = pay(500);
    ASSERT_TRUE(first.response) << (first.error ? first.error->message().value_or("") : "");
    EXPECT_EQ(lastBody()["cashAccount"]["accountTypeCode"], "SDA");
    // The number ends in the phone number the fixture gave the customer, so changing that customer
    // affects this expectation too.
    EXPECT_EQ(lastBody()["cashAccount"]["accountNumber"], "300001012345678");
    // 750.50 seeded, 500 taken: a further 300 is more than the account holds.
    Charged second = pay(300);
    ASSERT_TRUE(second.error);
    // After the first charge 250.50 is left. The opening balance would have covered 300, so this
    // refusal also proves that the first payment was really debited.
    EXPECT_EQ(second.error->errorCode(), 412);
}

TEST_F(NonCardChargesFlowTest, WrongSignatureIsDeclined) {
    // Merchant and order stay the same and only the key differs, so the refusal can be put down to
    // the signature.
    SDKInitializeModel::shared()->merchant = std::make_shared<LaunchMerchantModel>(kNile, "order-42", "wrong-key");
    Charged result = charge([](auto done) { PaymentInfo::shared()->payUsingCashOnDelivery(50, nullptr, done); });
    EXPECT_FALSE(result.response);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->errorCode(), 9901);
}

TEST_F(NonCardChargesFlowTest, PromoCodeValidatedThenChargedWithCoupon) {
    // Stays empty when no model is delivered, which lets the test tell a missing reply from one
    // without a discount. The completions copy these shared pointers, so the values outlive the
    // wait.
    auto reply = std::make_shared<std::optional<PromoCodeResponseModel>>();
    auto failed = std::make_shared<std::shared_ptr<VorekError>>();
    auto calls = std::make_shared<int>(0);
    PaymentInfo::shared()->validatePromoCode("save10", "689470", 200, [=](auto model, auto error) {
        ++*calls;
        if (model) *reply = *model;
        *failed = error;
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return *calls > 0; }, 20));
    ASSERT_FALSE(*failed);
    ASSERT_TRUE(reply->has_value());
    // The fallback of -1 turns a missing discount into an ordinary mismatch with 20 instead of an
    // exception.
    EXPECT_DOUBLE_EQ((*reply)->discountAmount.value_or(-1), 20);
    const auto requests = sim().recordedRequests();
    ASSERT_FALSE(requests.empty());
    const auto request = requests.back();
    EXPECT_EQ(request.path, "/dodeduvo-api/api/merchant/promo/coupons/validate");
    // The merchant's value contains `+` and `=`, which have a meaning of their own in a query.
    // Getting it back unchanged shows that it was escaped on the way out.
    EXPECT_EQ(request.queryValue("merchantAccNo"), kNile);
    // The code was given as `save10`: it has to be in upper case by the time it is sent.
    EXPECT_EQ(Json::parse(request.body)["coupon"], "SAVE10");

    // The payment method is set on the run's merchant before the coupon charge is made, not named
    // in the call itself.
    SDKInitializeModel::shared()->merchant->setPaymentMethod(PaymentMethod::payAtVorek);
    auto charged = std::make_shared<int>(0);
    auto chargeError = std::make_shared<std::shared_ptr<VorekError>>();
    PaymentInfo::shared()->couponWithChargeRequest("SAVE10", "689470", 200, nullptr, [=](std::any, auto error) {
        ++*charged;
        *chargeError = error;
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return *charged > 0; }, 20));
    EXPECT_FALSE(*chargeError);
    EXPECT_EQ(lastBody()["couponValidationRequest"]["coupon"], "SAVE10");

    // An unknown code is refused by the gateway and reaches the completion as an error.
    *calls = 0;
    // The counter had to go back to 0 first: left at 1 by the earlier validation, it would end the
    // wait below before this reply came. `failed` was still empty, so an error found in it belongs
    // to this call.
    PaymentInfo::shared()->validatePromoCode("nope", "689470", 200, [=](auto, auto error) {
        ++*calls;
        *failed = error;
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return *calls > 0; }, 20));
    EXPECT_TRUE(*failed);
}

namespace {

// Validates `code` through the payment service; whether the gateway accepted it.
bool validate(const std::string& code) {
    auto calls = std::make_shared<int>(0);
    // Starts as false, so a wait that runs out counts as not accepted, besides failing the
    // expectation.
    auto accepted = std::make_shared<bool>(false);
    PaymentInfo::shared()->validatePromoCode(code, "689470", 200, [=](auto reply, auto error) {
        ++*calls;
        *accepted = reply && !error;
    });
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return *calls > 0; }, 20));
    return *accepted;
}

// Validates `code` and, when the gateway accepts it, applies it as the checkout does.
bool apply(const std::string& code) {
    // A code that is refused returns before the loyalty data is touched, so a voucher applied
    // earlier stays in place.
    if (!validate(code)) return false;
    LoyaltyInfo::shared()->setVoucher(std::make_shared<PromoCodeParams>(code, "689470", 200));
    return true;
}

} // namespace

TEST_F(NonCardChargesFlowTest, AppliedVoucherTravelsUntilAPaymentCompletesInEveryFamily) {
    auto info = PaymentInfo::shared();
    // A saved card is paid for by its token; the card's number is not needed.
    const SavedCard visa{.token = "ctok-mona-visa"};
    struct Case {
        const char* name;
        Operation operation;
        // Says whether the request body should show the voucher. It has no bearing on whether the
        // voucher is spent, which is expected in each case.
        bool carriesVoucher;
    };
    const std::vector<Case> cases = {
        {"reference", [&](auto done) { info->payUsingReferenceNumber(200, nullptr, done); }, true},
        {"cash on delivery", [&](auto done) { info->payUsingCashOnDelivery(200, nullptr, done); }, true},
        {"saved card", [&](auto done) { info->payWithSelectedCardToken(visa, "123", 0, 200, false, nullptr, done); }, true},
        // A wallet body has no voucher key, but the completed payment still spends the voucher.
        {"wallet qr", [&](auto done) { info->payUsingQRCode(200, nullptr, done); }, false},
    };
    for (const auto& c : cases) {
        // Applied afresh in each round, because the payment of the round before has used the
        // voucher up.
        ASSERT_TRUE(apply("flat25")) << c.name;
        Charged paid = charge(c.operation);
        ASSERT_FALSE(paid.error) << c.name << ": " << paid.error->message().value_or("");
        if (c.carriesVoucher) {
            EXPECT_EQ(lastBody()["couponValidationRequest"]["coupon"], "FLAT25") << c.name;
        }
        // A completed payment clears the voucher by itself; nothing in this test removes it.
        EXPECT_FALSE(LoyaltyInfo::shared()->voucher()) << c.name;

        // Cash on delivery is a fitting probe: its body does carry the voucher when one is
        // applied, as the second case shows, so a body without the key means that none was left.
        Charged later = charge([](auto done) { PaymentInfo::shared()->payUsingCashOnDelivery(50, nullptr, done); });
        ASSERT_FALSE(later.error) << c.name;
        EXPECT_FALSE(lastBody().contains("couponValidationRequest")) << c.name << ": a spent voucher was sent again";
    }
}

TEST_F(NonCardChargesFlowTest, VoucherIsKeptWhileThreeDSecureIsPending) {
    ASSERT_TRUE(apply("flat25"));
    const SavedCard master{.token = "ctok-mona-master"};
    // Here the fifth argument is `true`, where the saved card case in the test before passes
    // `false`, and the answer brings a `nextAction`. The payment is still waiting for the
    // customer, so it must not spend the voucher.
    Charged pending = charge(
        [&](auto done) { PaymentInfo::shared()->payWithSelectedCardToken(master, "456", 0, 75, true, nullptr, done); });
    ASSERT_TRUE(pending.response && pending.response->nextAction);
    EXPECT_TRUE(LoyaltyInfo::shared()->voucher());
    // The result is not needed: `charge` checks the completion itself, and what matters is the
    // body this payment sent. Finding the voucher there shows that it was kept in a usable state.
    charge([](auto done) { PaymentInfo::shared()->payUsingCashOnDelivery(75, nullptr, done); });
    EXPECT_EQ(lastBody()["couponValidationRequest"]["coupon"], "FLAT25");
}

TEST_F(NonCardChargesFlowTest, ValidationLeavesTheAppliedVoucherToItsCaller) {
    auto loyalty = LoyaltyInfo::shared();
    // Each use is a full payment that spends the applied voucher, so a later step that needs one
    // has to apply it again.
    auto payCOD = [] { return charge([](auto done) { PaymentInfo::shared()->payUsingCashOnDelivery(120, nullptr, done); }); };
    // An accepted code applies nothing by itself: the checkout applies it.
    ASSERT_TRUE(validate("flat25"));
    EXPECT_FALSE(loyalty->voucher());
    EXPECT_FALSE(loyalty->discountAmount());

    // A refused code keeps the applied voucher, which the next charge still carries.
    ASSERT_TRUE(apply("flat25"));
    // Holds on to the very object that was applied. The comparison after the refusal is between
    // pointers, so a new voucher with the same code would not pass.
    const auto applied = loyalty->voucher();
    ASSERT_FALSE(validate("nope"));
    EXPECT_EQ(loyalty->voucher(), applied);
    // Still empty although a voucher is applied: `apply` stores the voucher alone, and validating
    // a code does not fill in the discount.
    EXPECT_FALSE(loyalty->discountAmount());
    ASSERT_FALSE(payCOD().error);
    EXPECT_EQ(lastBody()["couponValidationRequest"]["coupon"], "FLAT25");

    // Once taken off, it is not sent.
    ASSERT_TRUE(apply("flat25"));
    // The code was applied again because the payment above spent the first voucher. Without that,
    // the last check would pass even if the removal did nothing.
    loyalty->removeVoucher();
    ASSERT_FALSE(payCOD().error);
    EXPECT_FALSE(lastBody().contains("couponValidationRequest"));
}
