// Paying with ValU against the loopback gateway: verify the customer, receive the tenures, charge
// with a tenure and the one-time password; the gateway's refusals reach the caller as its error.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kNileKey = "9f1e2d3c4b5a69788796a5b4c3d2e1f0";
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kChargePath = "/dodeduvo-api/api/payments/charge";
const std::string kValuCustomer = "VALU-5508";
const std::string kOtp = "482913";

// The test and the completion share one Outcome. Calls are counted apart from the payload, so a
// completion that brings neither a reply nor an error still registers.
template <class Reply>
struct Outcome {
    int calls = 0;
    std::shared_ptr<Reply> reply;
    std::shared_ptr<VorekError> error;
};

template <class Reply>
auto recorder(const std::shared_ptr<Outcome<Reply>>& outcome) {
    // The lambda holds the shared pointer by value, so a completion that arrives after waitFor has
    // given up still writes into a living Outcome.
    return [outcome](std::shared_ptr<Reply> reply, std::shared_ptr<VorekError> error) {
        ++outcome->calls;
        outcome->reply = std::move(reply);
        outcome->error = std::move(error);
    };
}

template <class Reply>
void waitFor(const std::shared_ptr<Outcome<Reply>>& outcome) {
    // ASSERT_TRUE leaves only this helper. When the wait runs out the test itself goes on, with
    // reply and error both still null.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    // Runs whatever is still queued, so that a completion wrongly called twice raises calls to 2
    // and fails the next check.
    platform::MainQueue::shared().drain();
    EXPECT_EQ(outcome->calls, 1);
}

class ValUFlow : public testsupport::SimulatorTest {
protected:
    // The launch data goes into shared() singletons, which the tests then alter in place. Each
    // test therefore starts by writing the server address, customer, merchant and currency afresh.
    void SetUp() override {
        SimulatorTest::SetUp();
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        customer->setToken(kMonaToken);
        customer->setCustomerProfileId("cust-777");
        auto merchant = std::make_shared<LaunchMerchantModel>(kNile, "order-42", kNileKey);
        SDKInitializeModel::shared()->initializeLaunchSDK(
            std::make_shared<VorekLaunchModel>(customer, merchant, std::nullopt, std::nullopt), false);
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }

    // First step of the payment. It returns only after the wait, so callers can read the outcome
    // at once; its reply is the plans argument that pay() needs.
    std::shared_ptr<Outcome<valUInstallmentsPlans>> verify(const std::string& code, std::optional<double> amount) {
        auto outcome = std::make_shared<Outcome<valUInstallmentsPlans>>();
        PaymentInfo::shared()->getValUInstallments(code, amount, recorder(outcome));
        waitFor(outcome);
        return outcome;
    }

    // Second step. A null plans or an empty tenure is passed on as it is, which lets the refusal
    // tests send a charge that lacks one of them. The code defaults to the customer that verify()
    // normally names.
    std::shared_ptr<Outcome<PaymentChargeResponse>> pay(const std::shared_ptr<valUInstallmentsPlans>& plans,
                                                        std::optional<TenureList> tenure, const std::string& otp,
                                                        double amount, const std::string& code = kValuCustomer) {
        auto outcome = std::make_shared<Outcome<PaymentChargeResponse>>();
        PaymentInfo::shared()->payUsingValUInstallments(code, plans, tenure, otp, amount, nullptr, recorder(outcome));
        waitFor(outcome);
        return outcome;
    }

    // Verification and charge post to the same path, so the search runs from the newest request
    // backwards: after verify() it finds the verification, after pay() the charge. With no such
    // request it returns an empty Json.
    platform::Json lastChargeBody() {
        auto requests = sim().recordedRequests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->path == kChargePath) return platform::Json::parse(it->body);
        return {};
    }

    static void expectGatewayError(const std::shared_ptr<VorekError>& error, std::int64_t code, const std::string& message) {
        // Stops here on a missing error, so the two checks below never dereference null.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorCode(), code);
        EXPECT_EQ(error->message(), message);
    }
};

} // namespace

TEST_F(ValUFlow, VerifiesTheCustomerAndPaysWithATenureAndTheOneTimePassword) {
    // Typed with blanks around it: both steps send the trimmed code.
    auto verified = verify(" VALU-5508\n", 1500);
    ASSERT_FALSE(verified->error) << verified->error->message().value_or("");
    EXPECT_EQ(lastChargeBody()["valuCustomerCode"], kValuCustomer);
    const auto plans = verified->reply;
    // These are assertions rather than expectations because the values are dereferenced further
    // down.
    ASSERT_TRUE(plans->referenceNumber);
    ASSERT_TRUE(plans->valUCustomer && plans->valUCustomer->transactionID && plans->valUCustomer->tenureList);
    EXPECT_EQ(plans->statusCode, 200);
    EXPECT_EQ(plans->merchantRefNumber, "order-42");
    EXPECT_EQ(plans->valUCustomer->totalFinancedAmount, 1500.0);
    // 1500 at 12 %, 18 % and 21 % a year over 6, 12 and 24 months.
    EXPECT_EQ(*plans->valUCustomer->tenureList, (std::vector<TenureList>{{6, 265.0}, {12, 147.5}, {24, 88.75}}));

    // Index 1 is the 12-month offer: 1500 plus 18 % is 1770, and 1770 over 12 months is 147.5 a
    // month. The bill checked below must therefore carry tenure 12.
    auto paid = pay(plans, plans->valUCustomer->tenureList->at(1), kOtp, 1500, "  VALU-5508 ");
    ASSERT_FALSE(paid->error) << paid->error->message().value_or("");
    EXPECT_EQ(paid->reply->statusCode, 200);
    EXPECT_EQ(paid->reply->paymentMethod, "VALU");
    EXPECT_EQ(paid->reply->merchantRefNumber, "order-42");
    EXPECT_TRUE(paid->reply->referenceNumber);
    // The charge is tied to its verification by the two identifiers that the first step returned,
    // so they must come back unchanged.
    const auto bill = lastChargeBody()["valUBillData"];
    EXPECT_EQ(bill["orderRefNo"], *plans->referenceNumber);
    EXPECT_EQ(bill["transactionId"], *plans->valUCustomer->transactionID);
    EXPECT_EQ(bill["tenure"], 12);
    EXPECT_EQ(bill["customerCode"], kValuCustomer);

    // One verification pays once.
    expectGatewayError(pay(plans, TenureList{12, 147.5}, kOtp, 1500)->error, 9926, "ValU verification already charged");
}

TEST_F(ValUFlow, WrongPasswordIsDeclinedAndTheRightOneStillPays) {
    auto plans = verify(kValuCustomer, 1500)->reply;
    ASSERT_TRUE(plans);
    // A declined password does not use up the verification. The same plans object pays on the next
    // try, whereas a second payment after a successful one is answered with 9926.
    auto wrong = pay(plans, TenureList{6, 265.0}, "000000", 1500);
    EXPECT_FALSE(wrong->reply);
    expectGatewayError(wrong->error, 9924, "Invalid OTP");
    auto right = pay(plans, TenureList{6, 265.0}, kOtp, 1500);
    EXPECT_FALSE(right->error);
}

TEST_F(ValUFlow, WrongSignatureIsDeclinedOnBothSteps) {
    // Changes the key on the launched merchant, so the next verification is signed with a key the
    // gateway does not hold for it.
    SDKInitializeModel::shared()->merchant->setSecureKey("not-the-merchants-key");
    auto refused = verify(kValuCustomer, 1500);
    EXPECT_FALSE(refused->reply);
    expectGatewayError(refused->error, 9901, "Invalid signature");

    // The right key has to be back before the second half, since a charge needs a verification
    // that succeeded.
    SDKInitializeModel::shared()->merchant->setSecureKey(kNileKey);
    auto plans = verify(kValuCustomer, 1500)->reply;
    ASSERT_TRUE(plans);
    // The key is correct by now, so it is the signature placed on the model that gets the charge
    // refused.
    SDKInitializeModel::shared()->signature = "0000000000000000000000000000000000000000000000000000000000000000";
    auto charged = pay(plans, TenureList{6, 265.0}, kOtp, 1500);
    EXPECT_FALSE(charged->reply);
    expectGatewayError(charged->error, 9901, "Invalid signature");
}

TEST_F(ValUFlow, GatewayRefusals) {
    expectGatewayError(verify("VALU-0000", 1500)->error, 9920, "ValU customer not found");
    expectGatewayError(verify("VALU-1270", 1500)->error, 9921, "Amount exceeds the customer's ValU limit");

    // One verification serves all the refused charges below. Each gets its own error and none gets
    // 9926, so a refusal leaves the verification open.
    auto plans = verify(kValuCustomer, 1500)->reply;
    ASSERT_TRUE(plans);
    // The offers are for 6, 12 and 24 months, so 9 matches none of them. A charge without any
    // tenure gets the same answer.
    expectGatewayError(pay(plans, TenureList{9, 1.0}, kOtp, 1500)->error, 9923, "Tenure not offered");
    expectGatewayError(pay(plans, std::nullopt, kOtp, 1500)->error, 9923, "Tenure not offered");
    expectGatewayError(pay(plans, TenureList{6, 265.0}, kOtp, 1400)->error, 9925, "Amount differs from the verified amount");
    // Without plans there are no identifiers to look up. The next line has them but names another
    // customer, and the gateway answers both alike.
    expectGatewayError(pay(nullptr, TenureList{6, 265.0}, kOtp, 1500)->error, 9922, "ValU verification not found");
    expectGatewayError(pay(plans, TenureList{6, 265.0}, kOtp, 1500, "VALU-1270")->error, 9922, "ValU verification not found");
}

TEST_F(ValUFlow, AnswerThatDoesNotDecodeIsReportedAsUnparsed) {
    // The body is well-formed JSON with status 200, so only decoding can fail: TRANSACTION_ID is a
    // number here. Code 102 comes from the client, not from the gateway.
    sim().script(kChargePath, {.body = R"({"statusCode":200,"valUCustomerVerificationResponse":{"TRANSACTION_ID":42}})"});
    auto outcome = verify(kValuCustomer, 1500);
    EXPECT_FALSE(outcome->reply);
    expectGatewayError(outcome->error, 102, "Response could not be parsed");
}
