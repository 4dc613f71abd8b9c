// The merchant-information, installment-plans and payment services against the loopback gateway.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ViewController.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/services/InstallmentPlansInfo.hpp"
#include "sdk/merchant/MerchantInfo.hpp"
#include "sdk/services/PaymentInfoRoad.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "tests/support/SimulatorFixture.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace vorek;

namespace {

const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kDelta = "7KqRmT2vX9pLw3zN";
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kInfoPath = "/dodeduvo-api/api/merchant/info";
const std::string kPlansPath = "/ECommerceWeb/api/merchant/installment-plans";
const std::string kChargePath = "/dodeduvo-api/api/payments/charge";

// Writes a new launch into the shared model, so calling it again in the middle of a test starts a
// new run. Without a merchant code the launch has no merchant at all; without a token the customer
// is anonymous.
void launch(std::optional<std::string> merchantCode, std::optional<std::string> token = std::nullopt) {
    auto customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", "01012345678");
    customer->setToken(token);
    auto merchant = merchantCode ? std::make_shared<LaunchMerchantModel>(merchantCode, "ref-1", "key") : nullptr;
    SDKInitializeModel::shared()->initializeLaunchSDK(
        std::make_shared<VorekLaunchModel>(customer, merchant, std::nullopt, std::nullopt), false);
}

// The address must end in a slash, because the service paths are appended to it without a
// separator.
void useServer(const std::string& address) { VorekSDKConfigurationManager::shared()->serverAddress = address; }

/// Counts a completion's calls and keeps its last arguments.
template <class Result>
struct Outcome {
    int calls = 0;
    // Starts out null or empty, which looks the same as a completion that brought no result. Only
    // calls tells the two apart, so a test waits before it reads this.
    Result result{};
    std::shared_ptr<VorekError> error;
};

template <class Result>
void waitFor(const std::shared_ptr<Outcome<Result>>& outcome) {
    // On a timeout this leaves the helper but not the test, which then goes on with an empty
    // outcome.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    platform::MainQueue::shared().drain();  // a second call would show up here
    EXPECT_EQ(outcome->calls, 1);
}

template <class Result>
auto recorder(const std::shared_ptr<Outcome<Result>>& outcome) {
    // The completion takes its result by value and moves it, so one recorder serves shared
    // pointers, optionals and std::any alike.
    return [outcome](Result result, std::shared_ptr<VorekError> error) {
        ++outcome->calls;
        outcome->result = std::move(result);
        outcome->error = std::move(error);
    };
}

class MerchantServicesFlow : public testsupport::SimulatorTest {
protected:
    // The server address is set before the launch, and both before any test body runs, so every
    // service call in a test goes to the loopback gateway unless the test changes the address.
    void SetUp() override {
        SimulatorTest::SetUp();
        useServer(sim().baseURL());
        launch(kNile, kMonaToken);
        // The progress indicator lays itself over the key window.
        window->setRootViewController(std::make_shared<platform::ViewController>());
        window->makeKeyAndVisible();
    }
    // The indicator is reached through static calls, not through the fixture, so one left showing
    // by a test that ended early could otherwise be seen by the next.
    void TearDown() override { platform::ProgressHUD::dismiss(); }
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>();
    // Returns copies in the order of arrival: front() is the oldest and back() the newest. The
    // count covers the whole test so far, unless the recorded requests were cleared in between.
    std::vector<gatewaysim::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<gatewaysim::RecordedRequest> out;
        for (auto& r : sim().recordedRequests())
            if (r.path == path) out.push_back(r);
        return out;
    }
};

TEST_F(MerchantServicesFlow, FetchesTheSeededMerchantWithTheGatewaysHeaders) {
    auto outcome = std::make_shared<Outcome<std::shared_ptr<Merchant>>>();
    MerchantInfo::shared()->getMerchantInfo(recorder(outcome));
    waitFor(outcome);
    // The result is dereferenced right after this, so an error has to end the test here, with its
    // message in the log.
    ASSERT_FALSE(outcome->error) << outcome->error->message().value_or("");
    const auto& merchant = *outcome->result;
    EXPECT_EQ(merchant.shippingStatus, "Mandatory");
    ASSERT_TRUE(merchant.paymentMethods);
    // Must be an assertion, since front() on an empty list is undefined.
    ASSERT_EQ(merchant.paymentMethods->size(), 7u);
    const auto& card = *merchant.paymentMethods->front();
    EXPECT_EQ(card.code, "PayUsingCC");
    EXPECT_EQ(card.paymentMethodExtraFees->size(), 3u);
    EXPECT_EQ(merchant.merchantInfo->accountNumber, "ACC-100200300");
    EXPECT_EQ(merchant.accountTypeInfo->visaCard, true);

    auto requests = requestsTo(kInfoPath);
    ASSERT_EQ(requests.size(), 1u);
    // The merchant code holds characters with a meaning of their own in a query. They have to be
    // escaped, "+" as %2B and "=" as %3D, because a bare "+" is commonly read as a space and would
    // name a different merchant.
    EXPECT_EQ(requests[0].query, "accountNumber=1tSa6uxz2nRbgY%2Bb%2BcZGyA%3D%3D");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + kMonaToken);
    EXPECT_EQ(requests[0].header("Accept-Language"), "en-gb");
}

TEST_F(MerchantServicesFlow, AvailablePaymentMethodsAreTheRecordsList) {
    launch(kDelta);  // anonymous: no Authorization header, still served
    // The optional keeps a missing list apart from an empty one.
    auto outcome = std::make_shared<Outcome<std::optional<std::vector<std::shared_ptr<PaymentMethods>>>>>();
    MerchantInfo::shared()->getAvailablePaymentMethods(recorder(outcome));
    waitFor(outcome);
    ASSERT_FALSE(outcome->error);
    ASSERT_TRUE(outcome->result);
    EXPECT_EQ(outcome->result->size(), 2u);

    // A successful answer that lacks paymentMethods is no error. The caller gets neither a list
    // nor an error, and has to allow for both being empty.
    sim().script(kInfoPath, {.body = R"({"statusCode":200,"shippingStatus":"Mandatory"})"});
    auto missing = std::make_shared<Outcome<std::optional<std::vector<std::shared_ptr<PaymentMethods>>>>>();
    MerchantInfo::shared()->getAvailablePaymentMethods(recorder(missing));
    waitFor(missing);
    EXPECT_FALSE(missing->error);
    EXPECT_FALSE(missing->result);
}

TEST_F(MerchantServicesFlow, ShippingDecisionHoldsTheIndicatorUntilTheAnswer) {
    struct Case {
        std::optional<std::string> merchantCode;
        std::optional<bool> expected;
    };
    // The three possible answers: shipping, no shipping, and no decision because the request
    // failed.
    for (const Case& c : {Case{kNile, true}, Case{kDelta, false}, Case{std::string("unknown"), std::nullopt}}) {
        launch(c.merchantCode);
        auto outcome = std::make_shared<Outcome<std::optional<bool>>>();
        MerchantInfo::shared()->isMerchantSupportsShipping(recorder(outcome));
        // Checked before the queue has run, so the indicator has to be up by the time the call
        // returns, not at some later turn of the queue.
        EXPECT_TRUE(platform::ProgressHUD::isVisible());
        waitFor(outcome);
        EXPECT_FALSE(platform::ProgressHUD::isVisible());
        EXPECT_EQ(outcome->result, c.expected) << c.merchantCode.value_or("");
        // An error must come exactly when there is no decision: never beside true or false, and
        // never missing when the result is empty.
        EXPECT_EQ(outcome->error != nullptr, !c.expected.has_value());
    }
}

TEST_F(MerchantServicesFlow, ShippingStatusMustBeMandatoryExactly) {
    // A different case, another value, an empty string and an absent field all mean false. They do
    // not give an empty result, which is kept for requests that failed, and a body without a
    // statusCode is still accepted.
    for (const char* body : {R"({"shippingStatus":"mandatory"})", R"({"shippingStatus":"No_Shippment"})",
                             R"({"shippingStatus":""})", R"({})"}) {
        sim().script(kInfoPath, {.body = body});
        auto outcome = std::make_shared<Outcome<std::optional<bool>>>();
        MerchantInfo::shared()->isMerchantSupportsShipping(recorder(outcome));
        waitFor(outcome);
        EXPECT_EQ(outcome->result, false) << body;
    }
}

// Every way the client can fail reaches each service's caller once, with the client's error.
struct ErrorCase {
    const char* name;
    gatewaysim::Reply reply;
    // The code the information and plan services report. The charge road reports 102 differently,
    // so its test maps this value first.
    std::int64_t code;
};

// Where the body carries an error statusCode of its own, that is the code reported, even under
// HTTP status 500: the first row gives 4001. The rows without a readable object, or with fields of
// the wrong type, give 102.
const ErrorCase kErrorCases[] = {
    {"GatewayErrorBody", {.status = 500, .body = R"({"statusCode":4001,"statusDescription":"Merchant suspended"})"}, 4001},
    {"StatusCodeInBody", {.body = R"({"statusCode":400,"statusDescription":"Bad request"})"}, 400},
    {"NotJsonContent", {.contentType = "text/html", .body = "<html></html>"}, 102},
    {"NoBodyAtStatus200", {.body = ""}, 102},
    {"ArrayBody", {.body = "[1]"}, 102},
    {"WrongFieldType", {.body = R"({"statusCode":"200","paymentMethods":{}})"}, 102},
    {"DroppedConnection", {.body = "{}", .dropConnection = true}, 102},
};

TEST_F(MerchantServicesFlow, EveryClientErrorReachesEachCallerOnce) {
    for (const auto& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        // One script answers all three calls to this path below. It stays in force until the next
        // case replaces it, so each method meets the same failure.
        sim().script(kInfoPath, c.reply);
        auto info = std::make_shared<Outcome<std::shared_ptr<Merchant>>>();
        MerchantInfo::shared()->getMerchantInfo(recorder(info));
        waitFor(info);
        ASSERT_TRUE(info->error);
        EXPECT_EQ(info->error->errorCode(), c.code);
        EXPECT_FALSE(info->result);

        auto methods = std::make_shared<Outcome<std::optional<std::vector<std::shared_ptr<PaymentMethods>>>>>();
        MerchantInfo::shared()->getAvailablePaymentMethods(recorder(methods));
        waitFor(methods);
        // With no error the left side becomes nullopt, which equals no code, so a missing error
        // fails the check instead of being dereferenced.
        EXPECT_EQ(methods->error ? methods->error->errorCode() : std::nullopt, c.code);

        auto shipping = std::make_shared<Outcome<std::optional<bool>>>();
        MerchantInfo::shared()->isMerchantSupportsShipping(recorder(shipping));
        waitFor(shipping);
        // On an optional this tests for presence, not for the bool inside: an answer of false
        // would fail here too, as a failed request must not pass for "no shipping".
        EXPECT_FALSE(shipping->result);
        // The indicator has to go away on failure as well, or it would stay over the window.
        EXPECT_FALSE(platform::ProgressHUD::isVisible());

        if (std::string(c.name) != "ArrayBody") {  // an array is a valid plan list
            sim().script(kPlansPath, c.reply);
            auto plans = std::make_shared<Outcome<std::optional<InstallmentPlansInfo::Plans>>>();
            InstallmentPlansInfo::shared()->getInstallmentsPlans(recorder(plans));
            waitFor(plans);
            EXPECT_EQ(plans->error ? plans->error->errorCode() : std::nullopt, c.code);
            // A failure must leave nothing in the cache. Otherwise the next case would be answered
            // from it and its scripted reply would never be asked for.
            EXPECT_FALSE(InstallmentPlansInfo::shared()->plansData());
        }
    }
}

TEST_F(MerchantServicesFlow, NoServerListeningIsAParseError) {
    // The trailing slash is kept, so this is a proper URL and the failure comes from the
    // connection itself. The test after this one covers addresses that are no URL.
    useServer("http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/");
    auto info = std::make_shared<Outcome<std::shared_ptr<Merchant>>>();
    MerchantInfo::shared()->getMerchantInfo(recorder(info));
    waitFor(info);
    ASSERT_TRUE(info->error);
    EXPECT_EQ(info->error->errorCode(), 102);
    EXPECT_EQ(info->error->message(), "Response could not be parsed");
}

// A base address without its trailing slash, or no URL at all, gives no address the gateway can
// be asked at: nothing goes out and the caller hears 102, while the console's url: and Request:
// lines show the address that was attempted, its user-info masked.
TEST_F(MerchantServicesFlow, AnAddressThatIsNoURLIsShownAndNotSent) {
    std::string base = sim().baseURL();  // "http://127.0.0.1:PORT/"
    base.pop_back();
    const std::string hostAndPort = base.substr(std::string("http://").size());
    struct Case {
        std::string server;
        std::string shown;
    };
    // The first address carries a user name and password, which the console must show as ***. The
    // second has nothing to mask and must appear as it is.
    for (const auto& c : {Case{"http://mona:pa55w0rd@" + hostAndPort, "http://***@" + hostAndPort}, Case{"not a url", "not a url"}}) {
        SCOPED_TRACE(c.server);
        useServer(c.server);
        // Emptied for each case, so the check below that nothing was sent speaks for this case
        // alone.
        sim().clearRecordedRequests();
        // Set up before the call, since the lines to look for are printed while the request is
        // being attempted.
        testsupport::ConsoleCapture console;
        auto info = std::make_shared<Outcome<std::shared_ptr<Merchant>>>();
        MerchantInfo::shared()->getMerchantInfo(recorder(info));
        waitFor(info);
        ASSERT_TRUE(info->error);
        EXPECT_EQ(info->error->errorCode(), 102);
        EXPECT_EQ(info->error->message(), "Response could not be parsed");
        EXPECT_TRUE(sim().recordedRequests().empty());
        const std::string attempted = c.shown + "dodeduvo-api/api/merchant/info";
        EXPECT_TRUE(console.contains("url: " + attempted));
        EXPECT_TRUE(console.contains("Request: GET " + attempted + " (not sent: the address is not a URL)"));
        // The masked lines alone would not rule out the password appearing in some other line, so
        // the whole capture is searched for it.
        EXPECT_FALSE(console.contains("pa55w0rd"));
    }
}

TEST_F(MerchantServicesFlow, PlansComeFromTheCacheWithinARunAndAreFetchedAgainAfterALaunch) {
    auto first = std::make_shared<Outcome<std::optional<InstallmentPlansInfo::Plans>>>();
    InstallmentPlansInfo::shared()->getInstallmentsPlans(recorder(first));
    waitFor(first);
    ASSERT_TRUE(first->result);
    ASSERT_EQ(first->result->size(), 2u);
    EXPECT_EQ((*first->result)[0]->installmentPlan->noOfMonths, 6);
    EXPECT_EQ(requestsTo(kPlansPath).size(), 1u);

    auto second = std::make_shared<Outcome<std::optional<InstallmentPlansInfo::Plans>>>();
    InstallmentPlansInfo::shared()->getInstallmentsPlans(recorder(second));
    // The cached answer arrives inside the call, so there is no waitFor here. Callers must be
    // ready for their completion to run before getInstallmentsPlans returns.
    EXPECT_EQ(second->calls, 1) << "answered before returning";
    // The elements are pointers, so this demands the very same plan object and not merely an equal
    // one.
    EXPECT_EQ((*second->result)[0], (*first->result)[0]);
    EXPECT_EQ(requestsTo(kPlansPath).size(), 1u);

    // A launch drops the cached plans even when the merchant stays the same.
    launch(kNile, kMonaToken);  // a new run of the same merchant
    auto third = std::make_shared<Outcome<std::optional<InstallmentPlansInfo::Plans>>>();
    InstallmentPlansInfo::shared()->getInstallmentsPlans(recorder(third));
    // Still 0 on return: the answer is not coming from the cache this time.
    EXPECT_EQ(third->calls, 0);
    waitFor(third);
    EXPECT_EQ(requestsTo(kPlansPath).size(), 2u);

    launch(kDelta);  // another merchant: its own (empty) list, fetched again on every call
    // An empty list does not count as cached, so both rounds go to the gateway and both have to
    // wait for their answer.
    for (int i = 0; i < 2; ++i) {
        auto other = std::make_shared<Outcome<std::optional<InstallmentPlansInfo::Plans>>>();
        InstallmentPlansInfo::shared()->getInstallmentsPlans(recorder(other));
        waitFor(other);
        ASSERT_TRUE(other->result);
        EXPECT_TRUE(other->result->empty());
    }
    auto requests = requestsTo(kPlansPath);
    // One request from the first call, none from the second, one after the relaunch and two for
    // the other merchant make 4.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back().query, "accountNumber=" + kDelta);
}

// The payment service's common road, driven the way each operation's file drives it.
struct TestBody {
    std::string paymentMethod;
    std::string merchantCode;
    std::string merchantRefNum;
    double amount = 0;
    std::string signature;
};
// The Json library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as TestBody.
void to_json(platform::Json& j, const TestBody& b) {
    j = platform::Json::object();
    platform::coding::put(j, "paymentMethod", b.paymentMethod);
    platform::coding::put(j, "merchantCode", b.merchantCode);
    platform::coding::put(j, "merchantRefNum", b.merchantRefNum);
    platform::coding::put(j, "amount", b.amount);
    platform::coding::put(j, "signature", b.signature);
}

// Calls the sending methods inherited from PaymentInfo directly with a handmade body, so the tests
// control every field, the signature included. It is an object of its own, but still uses the
// server address and token set by the launch.
class RoadProbe : public PaymentInfo {
public:
    void charge(const TestBody& body, ChargeCompletion completion) { sendCharge(body, std::move(completion)); }
    void undecoded(const TestBody& body, AnyCompletion completion) {
        // The nullopt stands for the headers. The request then goes out without an Authorization
        // header, although the launched customer has a token.
        sendUndecoded(chargeAddress(), body, std::nullopt, std::move(completion));
    }
};

TestBody signedBody(double amount) {
    TestBody body{"PayAtVorek", kNile, "ref-1", amount, ""};
    // Joins merchant code, reference, method, amount with two decimals and key, without
    // separators. The amount is fixed at "10.00" whatever the caller passes, so signedBody(10) is
    // accepted while signedBody(11) carries a signature that does not fit its amount. The key
    // given to launch() plays no part here.
    body.signature = gatewaysim::sha256Hex(kNile + "ref-1" + "PayAtVorek" + "10.00" + "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
    return body;
}

TEST_F(MerchantServicesFlow, ChargeRoadDecodesTheGatewaysReply) {
    RoadProbe probe;
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentChargeResponse>>>();
    probe.charge(signedBody(10), recorder(outcome));
    // The completion must not run inside the call; it comes later through the main queue.
    EXPECT_EQ(outcome->calls, 0);
    waitFor(outcome);
    ASSERT_FALSE(outcome->error) << outcome->error->message().value_or("");
    EXPECT_EQ(outcome->result->statusCode, 200);
    EXPECT_EQ(outcome->result->paymentMethod, "PayAtVorek");
    EXPECT_DOUBLE_EQ(*outcome->result->orderAmount, 10.0);
    // The gateway adds 3 to the order amount: 10 + 3 = 13. The two amounts are therefore separate
    // fields and must not be swapped.
    EXPECT_DOUBLE_EQ(*outcome->result->paymentAmount, 13.0);  // with the merchant's fixed outlet fee
    auto requests = requestsTo(kChargePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + kMonaToken);

    auto badSignature = std::make_shared<Outcome<std::shared_ptr<PaymentChargeResponse>>>();
    probe.charge(signedBody(11), recorder(badSignature));  // signed for 10.00
    waitFor(badSignature);
    ASSERT_TRUE(badSignature->error);
    EXPECT_EQ(badSignature->error->errorCode(), 9901);
}

TEST_F(MerchantServicesFlow, ChargeRoadReportsEveryFailureOnce) {
    RoadProbe probe;
    for (const auto& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        // The same replies as for the information service, including the array body, which is no
        // valid answer to a charge.
        sim().script(kChargePath, c.reply);
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentChargeResponse>>>();
        probe.charge(signedBody(10), recorder(outcome));
        waitFor(outcome);
        ASSERT_TRUE(outcome->error);
        // A refusal is the gateway's answer; a charge whose answer is lost or cannot be read may
        // have been taken: its outcome is unknown (107), not a failure to pay again after.
        const bool unread = c.code == 102;
        // The gateway's own refusals, 4001 and 400, pass through unchanged, while each 102 in the
        // table becomes 107. answerLost() must be true for exactly those.
        EXPECT_EQ(outcome->error->errorCode(), unread ? 107 : c.code);
        EXPECT_EQ(outcome->error->answerLost(), unread);
        EXPECT_FALSE(outcome->result);
    }
}

// The client lets an object without a status through; as a charge's answer, one that names no
// charge (neither a status, a reference number, a wallet QR nor a step to take) is unreadable,
// whatever else it holds. A step is a charge in progress whatever address it gives: one the step
// cannot load opens it empty.
TEST_F(MerchantServicesFlow, AChargeAnswerThatNamesNoChargeIsUnreadable) {
    RoadProbe probe;
    struct Case {
        const char* body;
        // Whether the caller should get a reply. If not, it must get error 102 and no result.
        bool read;
    };
    // In the third row the reference number is present but empty and counts as missing, so the
    // amounts and the method beside it do not save the answer. Any nextAction is enough by itself,
    // even an empty object.
    const Case cases[] = {
        {"{}", false},
        {R"({"foo":1})", false},
        {R"({"referenceNumber":"","orderAmount":10,"paymentAmount":13,"paymentMethod":"PayAtVorek"})", false},
        {R"({"nextAction":{"redirectUrl":"http://127.0.0.1:1/acs"}})", true},
        {R"({"nextAction":{"redirectUrl":"https://issuer.example/acs?t=1"}})", true},
        {R"({"nextAction":{}})", true},
        {R"({"nextAction":{"redirectUrl":""}})", true},
        {R"({"nextAction":{"redirectUrl":"bankapp://confirm"}})", true},
        {R"({"statusCode":200,"referenceNumber":"7000009","nextAction":{}})", true},
        {R"({"walletQr":"vorek://pay?ref=7000010"})", true},
        {R"({"referenceNumber":"7000009"})", true},
        {R"({"statusCode":200})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        sim().script(kChargePath, {.body = c.body});
        auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentChargeResponse>>>();
        probe.charge(signedBody(10), recorder(outcome));
        waitFor(outcome);
        // The code for a rejected body is 102 here, not the 107 that a lost or undecodable answer
        // gives: these bodies are well-formed objects, turned down because they name no charge.
        EXPECT_EQ(outcome->result != nullptr, c.read);
        EXPECT_EQ(outcome->error ? outcome->error->errorCode() : std::nullopt,
                  c.read ? std::nullopt : std::optional<std::int64_t>(102));
    }
}

TEST_F(MerchantServicesFlow, UnencodableBodyIsReportedLaterWithoutARequest) {
    RoadProbe probe;
    auto outcome = std::make_shared<Outcome<std::shared_ptr<PaymentChargeResponse>>>();
    // JSON has no way to write NaN, so the body cannot be encoded and the charge ends with 9944.
    probe.charge(signedBody(std::numeric_limits<double>::quiet_NaN()), recorder(outcome));
    // The failure is known before anything is sent, yet it is still delivered later, so a caller
    // sees the same order of events as with a real answer.
    EXPECT_EQ(outcome->calls, 0);
    waitFor(outcome);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->errorCode(), 9944);
    EXPECT_TRUE(requestsTo(kChargePath).empty());
}

TEST_F(MerchantServicesFlow, UndecodedRoadCompletesOnSuccessToo) {
    RoadProbe probe;
    // couponApplied is a field the other tests never read; finding it below shows that the answer
    // is handed over as raw Json, not as a decoded model.
    sim().script(kChargePath, {.body = R"({"statusCode":200,"couponApplied":true})"});
    auto outcome = std::make_shared<Outcome<std::any>>();
    probe.undecoded(signedBody(10), recorder(outcome));
    waitFor(outcome);
    EXPECT_FALSE(outcome->error);
    // The cast on the next line throws if the std::any is empty or holds anything other than a
    // platform::Json, so presence is asserted first.
    ASSERT_TRUE(outcome->result.has_value());
    EXPECT_EQ(std::any_cast<platform::Json>(outcome->result).value("couponApplied", false), true);
    EXPECT_FALSE(requestsTo(kChargePath)[0].header("Authorization")) << "no headers were passed";
}

} // namespace
