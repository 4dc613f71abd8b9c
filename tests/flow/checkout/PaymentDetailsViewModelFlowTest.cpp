// The checkout view model against the loopback gateway: the merchant record, the loyalty profile,
// couriers, and each payment method confirmed once, reaching the gateway exactly once.
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/checkout/PaymentDetailsViewModel.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace vorek;
using platform::Json;

namespace {

const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kNileKey = "9f1e2d3c4b5a69788796a5b4c3d2e1f0";
// requestsTo compares this with the whole recorded path, so the leading slash matters here. The
// scripted paths in the tests below are written without it.
const std::string kChargePath = "/dodeduvo-api/api/payments/charge";

/// Every stream and box of a view model, as a log of events in arrival order.
struct Events {
    // One log for all streams, so comparing it with a one-element list proves two things at once:
    // the expected stream fired once, and no other stream or error did.
    std::vector<std::string> log;
    std::vector<std::shared_ptr<PaymentChargeResponse>> responses;
    std::vector<std::shared_ptr<VorekError>> errors;
    // Holds the subscriptions and ends them when it is destroyed. As the last member it is
    // destroyed first, so no handler can write to the vectors above after they are gone. The
    // handlers capture this, so an Events object must stay where it was built.
    platform::DisposeBag bag;

    explicit Events(PaymentDetailsViewModel& vm) {
        // Builds one handler per stream. Each writes its own name to the shared log and keeps the
        // response, so a test can check both where an answer came out and what it held.
        auto charge = [this](const char* name) {
            return [this, name](const std::shared_ptr<PaymentChargeResponse>& r) {
                log.push_back(name);
                responses.push_back(r);
            };
        };
        vm.payByRefNumberResponse.subscribe(charge("reference")) | bag;
        vm.payBySelectedCardResponse.subscribe(charge("card")) | bag;
        vm.payByR2PResponse.subscribe(charge("r2p")) | bag;
        vm.payUsingQRCodeResponse.subscribe(charge("qr")) | bag;
        vm.payByValUResponse.subscribe(charge("valu")) | bag;
        vm.payByLoyaltyResponse.subscribe(charge("loyalty")) | bag;
        vm.promoCodeResponse.subscribe([this](const PromoCodeResponseModel&) { log.push_back("promo"); }) | bag;
        // Errors go into the same log as the answers, so a test waiting for the log to fill also
        // wakes on a failure and can print its message instead of timing out.
        vm.error.subscribe([this](const std::shared_ptr<VorekError>& e) {
            log.push_back("error");
            errors.push_back(e);
        }) | bag;
    }
};

class CheckoutViewModelFlowTest : public testsupport::SimulatorTest {
protected:
    // Tests that loop over cases call this again to start each one afresh. The run's shared
    // objects are reset before they are filled, so nothing chosen in one case reaches the next,
    // and the per-case request counts rely on the recorded requests starting again too.
    void SetUp() override {
        SimulatorTest::SetUp();
        platform::RunReset::resetAll();
        auto& run = *SDKInitializeModel::shared();
        run.customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        run.customer->setCustomerProfileId("cust-777");
        // The token makes this a signed-in customer. The anonymous case blanks it.
        run.customer->setToken("tok-mona-5d41402abc4b2a76");
        run.merchant = std::make_shared<LaunchMerchantModel>(kNile, "order-42", kNileKey);
        // Price 100 and quantity 2 give the amount of 200 that the charge bodies are checked
        // against.
        run.chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("A1", "Cake", 100, 2)};
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
    void TearDown() override { platform::RunReset::resetAll(); }

    // Runs the main queue until the condition holds or the limit of 20 passes. A timeout is
    // recorded with EXPECT and the test goes on, so callers that index into results should check
    // their size first.
    static void pumpUntil(const std::function<bool()>& done) {
        EXPECT_TRUE(platform::MainQueue::shared().runUntil(done, 20));
        platform::MainQueue::shared().runFor(0.05);  // a late second answer would show here
    }
    // Matches the exact path and keeps the order of arrival, so index 0 is the earliest request
    // and back() the latest.
    std::vector<gatewaysim::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<gatewaysim::RecordedRequest> found;
        for (const auto& r : sim().recordedRequests())
            if (r.path == path) found.push_back(r);
        return found;
    }
    // Sets the code alone, which is what these tests use to choose how the payment is routed.
    static std::shared_ptr<PaymentMethods> method(const std::string& code) {
        auto m = std::make_shared<PaymentMethods>();
        m->code = code;
        return m;
    }
    static std::shared_ptr<TextInputCellViewModel> textRow(const std::string& value) {
        return std::make_shared<TextInputCellViewModel>(std::nullopt, value, std::any(), std::nullopt, std::nullopt,
                                                        std::nullopt);
    }
};

} // namespace

TEST_F(CheckoutViewModelFlowTest, MerchantArrivesOnBothMembersAndAFailureKeepsTheEmptyRecord) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    std::vector<std::shared_ptr<Merchant>> seen;
    // The observer must not be run for the empty record the view model starts with. The test
    // expects a single entry, and that entry has to be the fetched merchant.
    vm->merchant.addObserver(false, [&](const std::shared_ptr<Merchant>& m) { seen.push_back(m); });
    std::vector<bool> loading;
    vm->isLoading.addObserver(false, [&](bool on) { loading.push_back(on); });
    vm->getMerchantInfo();
    // Checked before the queue runs, so loading has to be switched on by the call itself and not
    // by its reply.
    EXPECT_TRUE(vm->isLoading.value());
    pumpUntil([&] { return !seen.empty(); });
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_TRUE(seen[0]->paymentMethods.has_value());
    EXPECT_EQ(seen[0]->paymentMethods->size(), 7u);
    // Compares pointers: both members must hold the same merchant object, not two equal copies.
    EXPECT_EQ(vm->merchantInfo, seen[0]);
    EXPECT_FALSE(vm->isLoading.value());
    EXPECT_EQ(loading.back(), false);

    // A new view model, because the first already holds a merchant and could not show that a
    // failure leaves the empty record in place.
    auto failing = std::make_shared<PaymentDetailsViewModel>();
    Events events(*failing);
    sim().script("dodeduvo-api/api/merchant/info",
                 {500, "application/json", R"({"statusCode":500,"statusDescription":"Merchant is down"})"});
    failing->getMerchantInfo();
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"error"});
    // Both members are dereferenced without a null check. A failed fetch leaves an empty merchant
    // there, never a null one, so code reading payment methods needs to handle absence but not a
    // null record.
    EXPECT_FALSE(failing->merchantInfo->paymentMethods.has_value());
    EXPECT_FALSE(failing->merchant.value()->paymentMethods.has_value());
    EXPECT_FALSE(failing->isLoading.value());
}

TEST_F(CheckoutViewModelFlowTest, LoyaltyProfileIsFetchedOnceAndThenServedFromTheCache) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    vm->fetchCustomerInfo();
    EXPECT_TRUE(vm->isLoading.value());
    pumpUntil([&] { return !vm->isLoading.value(); });
    ASSERT_TRUE(vm->customerInfo.value().getLoyaltyAccount().has_value());
    ASSERT_TRUE(LoyaltyInfo::shared()->customerInfo().has_value());
    // Counted after the first fetch has finished, so any growth below would come from the second
    // view model.
    const auto requests = sim().recordedRequests().size();

    // The profile is cached in the shared LoyaltyInfo and not in the view model, so a new one
    // finds it. Its value is there right after the call, with no loading and without the queue
    // running.
    auto next = std::make_shared<PaymentDetailsViewModel>();
    next->fetchCustomerInfo();
    EXPECT_FALSE(next->isLoading.value());
    EXPECT_TRUE(next->customerInfo.value().getLoyaltyAccount().has_value());
    EXPECT_EQ(sim().recordedRequests().size(), requests);
}

TEST_F(CheckoutViewModelFlowTest, CouriersForPickUpAndDelivery) {
    SDKInitializeModel::shared()->merchant->setServiceType("PICKUP");
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    // Counts runs of the completion callback, which tells the caller that the courier was settled.
    // It is set back to 0 before every fetch so that each one is judged alone.
    int rebuilt = 0;
    vm->fetchCourierForPickupServiceType([&] { ++rebuilt; });
    pumpUntil([&] { return rebuilt > 0; });
    EXPECT_EQ(rebuilt, 1);
    ASSERT_TRUE(vm->courier);
    EXPECT_EQ(vm->courier->code, "STORE");

    auto address = std::make_shared<AddressList>();
    // The delivery fetch takes an address, and the governorate is the part of it filled in here.
    // The pick-up fetch above needs no address.
    address->governorate = KeyDetails{2, "GIZ", "Giza", "الجيزة"};
    SDKInitializeModel::shared()->merchant->setServiceType("DELIVERY");
    rebuilt = 0;
    vm->fetchCourierForDeliveryServiceType(address, [&] { ++rebuilt; });
    pumpUntil([&] { return rebuilt > 0; });
    EXPECT_EQ(rebuilt, 1);
    ASSERT_TRUE(vm->courier);
    EXPECT_EQ(vm->courier->code, "SWIFT");
    EXPECT_EQ(vm->getDeliveryfees(), 45.0);

    // An empty list leaves no courier and still rebuilds; a failure keeps the courier and does not.
    sim().script("dodeduvo-api/api/couriers/", {200, "application/json", "[]"});
    rebuilt = 0;
    vm->fetchCourierForDeliveryServiceType(address, [&] { ++rebuilt; });
    pumpUntil([&] { return rebuilt > 0; });
    EXPECT_FALSE(vm->courier);

    // Puts a known courier in place, since the empty list above removed the last one. Comparing
    // pointers at the end shows that the failure did not replace it.
    vm->courier = std::make_shared<Courier>();
    auto kept = vm->courier;
    // Subscribed only now, so the log holds nothing from the earlier fetches. The failed fetch
    // does not run its callback, which is why the wait below watches the log and not rebuilt.
    Events events(*vm);
    sim().script("dodeduvo-api/api/couriers/", {500, "application/json", R"({"statusCode":500})"});
    rebuilt = 0;
    vm->fetchCourierForPickupServiceType([&] { ++rebuilt; });
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"error"});
    EXPECT_EQ(rebuilt, 0);
    EXPECT_EQ(vm->courier, kept);
}

TEST_F(CheckoutViewModelFlowTest, CourierByAddressTakesEachMatchOfTheServiceType) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    vm->serviceType = "DELIVERY";
    // For DELIVERY the callback runs twice, for A and D. B has no options, and C does not match
    // although it lists DELIVERY, because its first option is PICKUP. Each match overwrites the
    // courier, so D, the last one, remains. The script stays in force and also answers the second
    // fetch below.
    sim().script("dodeduvo-api/api/couriers/",
                 {200, "application/json",
                  R"([{"code":"A","deliveryDataModel":[{"code":"DELIVERY"}]},{"code":"B"},
                      {"code":"C","deliveryDataModel":[{"code":"PICKUP"},{"code":"DELIVERY"}]},
                      {"code":"D","deliveryDataModel":[{"code":"DELIVERY"}]}])"});
    int runs = 0;
    // The callback runs once per match and not once per fetch, so a caller must be able to take
    // several runs. With no match it would not run at all.
    vm->fetchCourierForAddress(std::make_shared<AddressList>(), [&] { ++runs; });
    pumpUntil([&] { return runs >= 2; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(vm->courier->code, "D");

    vm->serviceType.reset();  // only a courier without options matches an absent type
    runs = 0;
    vm->fetchCourierForAddress(std::make_shared<AddressList>(), [&] { ++runs; });
    pumpUntil([&] { return runs >= 1; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(vm->courier->code, "B");
}

TEST_F(CheckoutViewModelFlowTest, EachMethodReachesTheGatewayOnceAndAnswersOnItsStream) {
    // setUp fills the view model and the validation input as the screen would. stream is the name
    // Events logs for the answer, and method is the paymentMethod expected in the request body,
    // which is not always the code that was selected.
    struct Case {
        const char* name;
        std::function<void(PaymentDetailsViewModel&, PaymentDetailsViewModel::ValidationInput&)> setUp;
        const char* stream;
        const char* method;
    };
    // The selected code, the answering stream and the value sent can all differ. A saved card
    // selected as PayUsingCC is sent as CARD, yet the AVL transfer sends PayUsingCC unchanged.
    // Cash on delivery, cash account and loyalty points all answer on the card stream.
    const std::vector<Case> cases = {
        {"saved card", [](auto& vm, auto& in) {
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = SavedCard{.brand = "Visa Card", .lastFourDigits = "1111", .token = "ctok-mona-visa"};
             in.cvvForSelectedCard = "123";
             vm.cvvForSelectedCard = "123";
         }, "card", "CARD"},
        {"reference number", [](auto& vm, auto&) { vm.selectedPaymentMethod = method("PayAtVorek"); }, "reference",
         "PayAtVorek"},
        {"wallet notification", [](auto& vm, auto& in) {
             vm.selectedPaymentMethod = method("MWALLET");
             // Both wallet cases select MWALLET and send it to the gateway. This choice decides
             // the route: notification answers on the r2p stream and needs a mobile number, while
             // scanQR answers on the qr stream.
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::notification);
             in.mobileNumberRowVM = textRow("01012345678");
         }, "r2p", "MWALLET"},
        {"wallet QR", [](auto& vm, auto&) {
             vm.selectedPaymentMethod = method("MWALLET");
             vm.selectedWalletPaymentMethod.setValue(WalletPaymentMethods::scanQR);
         }, "qr", "MWALLET"},
        {"cash on delivery", [](auto& vm, auto&) { vm.selectedPaymentMethod = method("CashOnDelivery"); }, "card",
         "CashOnDelivery"},
        {"cash account", [](auto& vm, auto&) {
             // The charge names the customer's cash account from the loyalty profile.
             vm.fetchCustomerInfo();
             // The profile has to arrive before the charge is confirmed. pumpUntil and method are
             // static, so these lambdas can call them without capturing the test.
             pumpUntil([&] { return !vm.isLoading.value(); });
             vm.selectedPaymentMethod = method("CashAccount");
         }, "card", "CashAccount"},
        {"loyalty points", [](auto& vm, auto&) { vm.selectedPaymentMethod = method("Loyalty"); }, "card", "Loyalty"},
        {"AVL transfer", [](auto& vm, auto&) {
             SDKInitializeModel::shared()->beneficiaryName = "Omar";
             SDKInitializeModel::shared()->beneficiaryWalletNumber = "01099998888";
             // In this mode the charge takes avlAmount instead of the total of the items, so 300
             // is sent although the cart still comes to 200.
             vm.avlMode = true;
             vm.avlAmount = 300;
             vm.avlSenderName = "Mona";
             vm.avlTransactionPurpose.setValue("Fund my own wallet");
             vm.selectedPaymentMethod = method("PayUsingCC");
             vm.selectedCard = SavedCard{.cardNumber = "4111111111111111", .cardExpiryMonth = "07",
                                         .cardExpiryYear = "29", .cvv = "123"};
         }, "card", "PayUsingCC"},
    };
    for (const auto& c : cases) {
        SetUp();
        auto vm = std::make_shared<PaymentDetailsViewModel>();
        Events events(*vm);
        PaymentDetailsViewModel::ValidationInput input;
        c.setUp(*vm, input);
        // Counts requests for a one-time code. None of these methods needs one, so confirming must
        // send the charge straight away.
        int asked = 0;
        vm->validatePaymentMethod(input, [&](const std::string&) { ++asked; });
        EXPECT_TRUE(vm->isLoading.value()) << c.name;
        pumpUntil([&] { return !events.log.empty(); });
        EXPECT_EQ(asked, 0) << c.name;
        EXPECT_EQ(events.log, std::vector<std::string>{c.stream})
            << c.name << ": " << (events.errors.empty() ? "" : events.errors[0]->message().value_or(""));
        EXPECT_FALSE(vm->isLoading.value()) << c.name;
        auto charges = requestsTo(kChargePath);
        ASSERT_EQ(charges.size(), 1u) << c.name;
        auto body = Json::parse(charges[0].body);
        EXPECT_EQ(body["paymentMethod"], c.method) << c.name;
        // The transfer sends its own 300. Every other case sends the cart's 100 x 2 = 200.
        EXPECT_DOUBLE_EQ(body["amount"].get<double>(), vm->avlMode ? 300.0 : 200.0) << c.name;
    }
}

TEST_F(CheckoutViewModelFlowTest, CardPaymentsOfAnAnonymousCustomerAndWithAPlan) {
    // Anonymous: the entered card is paid by number.
    SDKInitializeModel::shared()->customer->setToken("");
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    Events events(*vm);
    vm->selectedPaymentMethod = method("PayUsingCC");
    // No saved card is selected, so the payment is made from the typed row. The number is given
    // with spaces, as the field shows it, and the charge still goes out as CARD.
    vm->validatePaymentMethod(
        {.creditCardNumberRowVM = std::make_shared<CreditCardTableCellViewModel>("4111 1111 1111 1111", "07", "29", "123")},
        {});
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"card"});
    ASSERT_EQ(requestsTo(kChargePath).size(), 1u);
    EXPECT_EQ(Json::parse(requestsTo(kChargePath)[0].body)["paymentMethod"], "CARD");

    // Signed in, installments on: the plans arrive, and the chosen plan goes with the charge.
    SetUp();
    vm = std::make_shared<PaymentDetailsViewModel>();
    // A second log, because events remains subscribed to the streams of the first view model and
    // would hear nothing from this one.
    Events planned(*vm);
    // Set by hand, since this test does not fetch the merchant record.
    vm->isMerchantSupportsInstallments = true;
    vm->getInstallmentPlans();
    pumpUntil([&] { return !vm->installmentPlans.value().empty(); });
    ASSERT_EQ(vm->installmentPlans.value().size(), 2u);
    // Takes the first of the two plans. Its id is the 7 expected in the charge body below.
    vm->selectedInstallmentPlan = vm->installmentPlans.value()[0]->installmentPlan;
    vm->selectedPaymentMethod = method("PayUsingCC");
    vm->selectedCard = SavedCard{.brand = "Visa Card", .lastFourDigits = "1111", .token = "ctok-mona-visa"};
    SDKInitializeModel::shared()->chargeItems =
        ChargeItems{std::make_shared<ChargeItemsParamsModel>("A1", "Oven", 1000, 1)};
    // The security code is passed in the input alone here, without also being set on the view
    // model as in the saved-card case above.
    vm->validatePaymentMethod({.cvvForSelectedCard = "123"}, {});
    pumpUntil([&] { return !planned.log.empty(); });
    EXPECT_EQ(planned.log, std::vector<std::string>{"card"})
        << (planned.errors.empty() ? "" : planned.errors[0]->message().value_or(""));
    auto body = Json::parse(requestsTo(kChargePath).at(0).body);
    EXPECT_EQ(body["installmentPlanId"], 7);
}

TEST_F(CheckoutViewModelFlowTest, ValUVerifiesThenPaysWithTheChosenTenure) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    Events events(*vm);
    vm->getValUInstallments("VALU-5508");
    // Tenures belong to the verified customer, so nothing can be chosen until the verification has
    // answered.
    pumpUntil([&] { return vm->valUInstallmentsResponse.value()->valUCustomer.has_value(); });
    auto tenures = vm->valUInstallmentsResponse.value()->valUCustomer->tenureList;
    ASSERT_TRUE(tenures && !tenures->empty());
    vm->selectedValUInstallmentPlan = tenures->front();
    vm->selectedPaymentMethod = method("VALU");
    std::string asked;
    auto code = textRow("VALU-5508");
    // Without a one-time code the first confirmation sends no charge. It calls back with VALU
    // before returning, so the screen can ask for the code, and the request count at the end
    // confirms that nothing was sent.
    vm->validatePaymentMethod({.valuCustomerCodeRowVM = code}, [&](const std::string& s) { asked = s; });
    EXPECT_EQ(asked, "VALU");
    // The trailing space imitates a typed or pasted code and is there for the trimming check at
    // the end.
    vm->otpForValUPayment = "482913 ";
    vm->validatePaymentMethod({.valuCustomerCodeRowVM = code, .valUOtp = vm->otpForValUPayment}, {});
    // The stored code is cleared as soon as the charge is sent, before any answer, so it cannot be
    // used again for a later confirmation.
    EXPECT_FALSE(vm->otpForValUPayment.has_value());
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"valu"})
        << (events.errors.empty() ? "" : events.errors[0]->message().value_or(""));
    auto charges = requestsTo(kChargePath);
    ASSERT_EQ(charges.size(), 2u);  // the verification, then the one charge
    // The digits must be followed directly by the closing quote of the JSON string. Had the space
    // been sent, the body would read 482913, a space and then the quote, and this search would
    // fail.
    EXPECT_NE(charges[1].body.find("482913\""), std::string::npos);  // sent trimmed
}

TEST_F(CheckoutViewModelFlowTest, TwoConfirmationsInARowSendOneCharge) {
    // Covers a method that needs no details and a card payment. Both are guarded by the same
    // in-flight state, and the selected card matters just for the second.
    for (const char* code : {"CashOnDelivery", "PayUsingCC"}) {
        SetUp();
        auto vm = std::make_shared<PaymentDetailsViewModel>();
        Events events(*vm);
        vm->selectedPaymentMethod = method(code);
        vm->selectedCard = SavedCard{.brand = "Visa Card", .lastFourDigits = "1111", .token = "ctok-mona-visa"};
        int asked = 0;
        auto confirm = [&] { vm->validatePaymentMethod({.cvvForSelectedCard = "123"}, [&](auto&) { ++asked; }); };
        confirm();
        // True as soon as the call returns, without the queue running. That is what makes the
        // second confirmation below find the charge under way.
        EXPECT_TRUE(vm->isChargeInFlight());
        confirm();  // a second tap while the first is answered
        pumpUntil([&] { return !events.log.empty(); });
        // One event and one request show that the second confirmation was dropped and not queued.
        // It does not report an error either.
        EXPECT_EQ(events.log, std::vector<std::string>{"card"}) << code;
        EXPECT_EQ(asked, 0) << code;
        EXPECT_EQ(requestsTo(kChargePath).size(), 1u) << code;
        // The state has to be released by the answer, or no later payment could be confirmed on
        // this view model.
        EXPECT_FALSE(vm->isChargeInFlight());
    }
}

TEST_F(CheckoutViewModelFlowTest, ARefusedChargeIsAnErrorAndTheNextConfirmationIsSent) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    Events events(*vm);
    vm->selectedPaymentMethod = method("PayAtVorek");
    // The HTTP status is 200 and the refusal is in the body, so success has to be judged by the
    // body's statusCode. The description becomes the message of the error.
    sim().script("dodeduvo-api/api/payments/charge",
                 {200, "application/json", R"({"statusCode":9901,"statusDescription":"Declined"})"});
    vm->validatePaymentMethod({}, {});
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"error"});
    EXPECT_EQ(events.errors[0]->message(), "Declined");
    EXPECT_FALSE(vm->isLoading.value());

    // A script keeps answering until it is replaced or cleared, so without this the next
    // confirmation would be declined too.
    sim().clearScripts();
    events.log.clear();
    vm->validatePaymentMethod({}, {});
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"reference"});
    // The refused charge and the new one both reached the gateway, so a refusal does not block the
    // next attempt.
    EXPECT_EQ(requestsTo(kChargePath).size(), 2u);
}

// A loyalty, cash-on-delivery or cash-account charge that has ended drops the cached profile (the
// balances changed); one answered with a step still to take ends nothing, and the checkout goes
// on with the customer's accounts: after the step, the same method pays again (a cash-account
// charge still names her cash account).
TEST_F(CheckoutViewModelFlowTest, AChargeAnsweredWithAStepKeepsTheProfileUntilAChargeEnds) {
    // Three answers that leave something to do: a redirect, a nextAction with nothing in it, and a
    // wallet QR without any nextAction. The empty one shows that the presence of nextAction counts
    // and not its content.
    const char* steps[] = {
        R"({"statusCode":200,"referenceNumber":"REF-1","nextAction":{"redirectUrl":"http://127.0.0.1:1/acs","type":"THREE_D_SECURE"}})",
        R"({"statusCode":200,"referenceNumber":"REF-2","nextAction":{}})",
        R"({"statusCode":200,"referenceNumber":"REF-3","walletQr":"vorek://pay?ref=REF-3"})",
    };
    for (const char* code : {"CashAccount", "Loyalty", "CashOnDelivery"}) {
        SetUp();
        auto vm = std::make_shared<PaymentDetailsViewModel>();
        Events events(*vm);
        vm->fetchCustomerInfo();
        pumpUntil([&] { return !vm->isLoading.value(); });
        ASSERT_TRUE(LoyaltyInfo::shared()->customerInfo()) << code;
        vm->selectedPaymentMethod = method(code);
        // The same view model confirms after each unfinished answer, so all three steps also prove
        // that a pending step does not block another payment.
        for (const char* step : steps) {
            sim().script("dodeduvo-api/api/payments/charge", {200, "application/json", step});
            events.log.clear();
            vm->validatePaymentMethod({}, {});
            pumpUntil([&] { return !events.log.empty(); });
            EXPECT_EQ(events.log, std::vector<std::string>{"card"}) << code << " " << step;
            EXPECT_TRUE(LoyaltyInfo::shared()->customerInfo()) << code << " " << step;
        }
        // The last step is then paid (the issuer's return): the balances changed.
        vm->stepPaid();
        // The charge answer alone left the profile in the cache. stepPaid is what drops it, since
        // the balances count as changed once the step has been paid.
        EXPECT_FALSE(LoyaltyInfo::shared()->customerInfo()) << code << ": paid through its step";
        vm->fetchCustomerInfo();
        pumpUntil([&] { return !vm->isLoading.value(); });
        ASSERT_TRUE(LoyaltyInfo::shared()->customerInfo()) << code;
        // Paid (answered, not settled: the seeded balances stay for the other tests).
        sim().script("dodeduvo-api/api/payments/charge",
                     {200, "application/json", R"({"statusCode":200,"referenceNumber":"REF-PAID"})"});
        // Clears the log but not the responses, which pile up over the steps. That is why the
        // newest answer is read with back().
        events.log.clear();
        vm->validatePaymentMethod({}, {});
        pumpUntil([&] { return !events.log.empty(); });
        ASSERT_EQ(events.log, std::vector<std::string>{"card"})
            << code << ": " << (events.errors.empty() ? "" : events.errors[0]->message().value_or(""));
        EXPECT_EQ(events.responses.back()->referenceNumber, "REF-PAID") << code;
        EXPECT_FALSE(LoyaltyInfo::shared()->customerInfo()) << code << ": the balances changed";
        // A charge that asked for no step has none to pay.
        vm->fetchCustomerInfo();
        pumpUntil([&] { return !vm->isLoading.value(); });
        // The last charge ended without a step, so this call must change nothing. The profile was
        // fetched again just before, otherwise there would be no cached value whose survival could
        // be checked.
        vm->stepPaid();
        EXPECT_TRUE(LoyaltyInfo::shared()->customerInfo()) << code;
        if (std::string(code) == "CashAccount") {
            // Looks at the latest request, which was sent after the profile had been dropped and
            // fetched again. The account named in it shows that the fresh profile was used.
            EXPECT_EQ(Json::parse(requestsTo(kChargePath).back().body)["cashAccount"]["accountTypeCode"], "SDA");
        }
    }
}

TEST_F(CheckoutViewModelFlowTest, PromoCodeSetsTheVoucherAndDiscountAndARefusalKeepsBoth) {
    auto vm = std::make_shared<PaymentDetailsViewModel>();
    Events events(*vm);
    vm->validatePromoCode("SAVE10");
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"promo"});
    EXPECT_DOUBLE_EQ(vm->discount.value(), 20.0);
    // Kept so that the value after the refused code can be compared with it. The ASSERT matters
    // because two absent vouchers would also compare equal.
    const auto voucher = LoyaltyInfo::shared()->voucher();
    ASSERT_TRUE(voucher);

    events.log.clear();
    vm->validatePromoCode("NOPE");
    pumpUntil([&] { return !events.log.empty(); });
    EXPECT_EQ(events.log, std::vector<std::string>{"error"});
    // A refused code leaves the earlier discount in place, so the payer does not lose a valid code
    // by trying a bad one.
    EXPECT_DOUBLE_EQ(vm->discount.value(), 20.0);
    EXPECT_EQ(LoyaltyInfo::shared()->voucher(), voucher) << "a refused code keeps the applied voucher";
    // The shared loyalty info carries the voucher but no discount amount. The 20 is held by this
    // view model's discount.
    EXPECT_FALSE(LoyaltyInfo::shared()->discountAmount());
}
