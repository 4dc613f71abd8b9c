// Card-token calls and card charges against the loopback gateway simulator.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include "tools/gateway-sim/src/HttpLib.hpp"

using namespace vorek;

namespace {

// Runs saved-card, card-token and charge calls through the shared services and checks what an
// application gets back. Every call reports through a completion block, so helpers start it, pump
// the main queue until the block has set a flag, and return what it captured. The fixture first
// writes merchant, customer, server address and currency into singletons that the services read;
// tests then change that shared state to provoke a different outcome. Cards saved in the simulator
// outlast a test, so a test that really adds one deletes it again.
struct ChargeOutcome {
    bool done = false;
    std::shared_ptr<PaymentChargeResponse> response;
    std::shared_ptr<VorekError> error;
};

const std::string kWrongSignature(64, '0');

class CardFlow : public testsupport::SimulatorTest {
protected:
    // The singletons outlive a test, so each test gets new merchant and customer objects here. A
    // payment method set on the merchant by one test therefore does not reach the next.
    void SetUp() override {
        SimulatorTest::SetUp();
        auto state = SDKInitializeModel::shared();
        state->merchant = std::make_shared<LaunchMerchantModel>("1tSa6uxz2nRbgY+b+cZGyA==", "order-1",
                                                                "9f1e2d3c4b5a69788796a5b4c3d2e1f0");
        auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        // Profile id and token belong to the same seeded customer. The tests count on this
        // customer starting with two saved cards, so changing one value without the other breaks
        // them.
        customer->setCustomerProfileId("cust-777");
        customer->setToken("tok-mona-5d41402abc4b2a76");
        state->customer = customer;
        VorekSDKConfigurationManager::shared()->serverAddress = sim().baseURL();
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }

    // Runs one payment-service operation to its completion.
    template <class Operation>
    ChargeOutcome charge(Operation operation) {
        // The operation takes the completion block as its one argument. A caller binds everything
        // else in a lambda, which lets one helper serve every payment method.
        ChargeOutcome outcome;
        operation([&outcome](std::shared_ptr<PaymentChargeResponse> response, std::shared_ptr<VorekError> error) {
            // Checked before the assignments, so a second completion during the wait is reported
            // and not just taken for the first.
            EXPECT_FALSE(outcome.done) << "completed twice";
            outcome.response = response;
            outcome.error = error;
            outcome.done = true;
        });
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one. After a timeout the caller gets an outcome with done false and both pointers
        // empty.
        EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome.done; }));
        return outcome;
    }

    // An empty optional means that no list came, which differs from a list without cards. The
    // error is handed out only when errorOut is not null.
    std::optional<std::vector<SavedCard>> fetch(std::shared_ptr<VorekError>* errorOut = nullptr) {
        bool done = false;
        std::optional<std::vector<SavedCard>> cards;
        CardInfo::shared()->fetchSavedCards([&](auto list, auto error) {
            cards = list;
            if (errorOut) *errorOut = error;
            done = true;
        });
        EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return done; }));
        return cards;
    }
};

} // namespace

TEST_F(CardFlow, ListSaveAndDeleteACard) {
    auto cards = fetch();
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[0].token, "ctok-mona-visa");
    // The merchant code's "+" and "=" reached the gateway intact and the signature matched.
    EXPECT_EQ(sim().recordedRequests().back().queryValue("merchantCode"), "1tSa6uxz2nRbgY+b+cZGyA==");

    bool saved = false;
    std::optional<SavedCard> newCard;
    // The simulator checks the card data: the number needs a valid check digit, and once month 09
    // of year 29 is over the save is refused as expired.
    CardInfo::shared()->saveCard(std::make_shared<CardDetailsModel>("5123450000000008", "09", "29", "321"),
                                 [&](auto card, auto error) {
                                     EXPECT_FALSE(error);
                                     newCard = card;
                                     saved = true;
                                 });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return saved; }));
    ASSERT_TRUE(newCard && newCard->token);
    EXPECT_EQ(newCard->brand, "MasterCard");
    EXPECT_EQ(newCard->lastFourDigits, "0008");
    // This fetch is answered from the list the first one cached, so it counts two although the
    // gateway has taken another card since.
    EXPECT_EQ(fetch()->size(), 2u) << "saving leaves the cache as it was";

    bool deleted = false;
    CardInfo::shared()->deleteCard(newCard, [&](auto status, auto error) {
        EXPECT_EQ(status, VorekSDKStatusCode::success);
        EXPECT_FALSE(error);
        deleted = true;
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return deleted; }));

    bool missing = false;
    // Deleting the same card again must fail with an error and no status, which shows that the
    // first delete removed it at the gateway and did not merely report success.
    CardInfo::shared()->deleteCard(newCard, [&](auto status, auto error) {
        EXPECT_FALSE(status);
        EXPECT_TRUE(error);
        missing = true;
    });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return missing; }));
}

TEST_F(CardFlow, ANewLaunchDoesNotServeThePreviousCustomersCards) {
    ASSERT_EQ(fetch()->size(), 2u);
    // Counted after the first fetch has filled the cache. An unchanged count after the second
    // fetch proves that no request was sent.
    const auto requests = sim().recordedRequests().size();
    EXPECT_EQ(fetch()->size(), 2u);
    EXPECT_EQ(sim().recordedRequests().size(), requests) << "served from the cache";

    RunGeneration::advance();
    auto state = SDKInitializeModel::shared();
    state->merchant = std::make_shared<LaunchMerchantModel>("7KqRmT2vX9pLw3zN", "order-2", "0a1b2c3d4e5f60718293a4b5c6d7e8f9");
    auto karim = std::make_shared<LaunchCustomerModel>("Karim", "karim@example.com", "011");
    karim->setCustomerProfileId("cust-888");
    karim->setToken("tok-karim-7d793037a0760186");
    state->customer = karim;
    // Checked before the next fetch, so it shows that the old list is already out of reach and was
    // not simply replaced by a new one.
    EXPECT_FALSE(CardInfo::shared()->savedCards());
    auto cards = fetch();
    ASSERT_TRUE(cards);
    // A leftover list would show here as two cards; this customer has one.
    ASSERT_EQ(cards->size(), 1u);
    EXPECT_EQ((*cards)[0].token, "ctok-karim-visa");
}

TEST_F(CardFlow, SavedCardChargeIsAcceptedWhenSignedAndDeclinedOtherwise) {
    const SavedCard card{.token = "ctok-mona-visa"};
    // Both charges go through this lambda, so the signature is the only thing that differs between
    // the accepted and the declined one.
    auto pay = [&](auto done) { PaymentInfo::shared()->payWithSelectedCardToken(card, "123", 0, 150.0, false, nullptr, done); };
    auto accepted = charge(pay);
    ASSERT_FALSE(accepted.error);
    ASSERT_TRUE(accepted.response);
    EXPECT_EQ(accepted.response->statusCode, 200);
    EXPECT_FALSE(accepted.response->nextAction);

    // A signature in the shared state is sent in place of the computed one. The gateway works out
    // its own from the charge's fields and the secure key, finds a mismatch and declines with
    // 9901.
    SDKInitializeModel::shared()->signature = kWrongSignature;
    auto declined = charge(pay);
    ASSERT_TRUE(declined.error);
    EXPECT_EQ(declined.error->errorCode(), 9901);
}

TEST_F(CardFlow, BrandedMirtalsCardIsChargedWithoutACVVWhileOtherCardsNeedOne) {
    std::optional<SavedCard> mirtals;
    bool saved = false;
    CardInfo::shared()->saveCard(std::make_shared<CardDetailsModel>("6011000990139424", "09", "29", "321"),
                                 [&](auto card, auto) {
                                     mirtals = card;
                                     saved = true;
                                 });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return saved; }));
    // Stops the test before the optional is dereferenced for the brand and the charge.
    ASSERT_TRUE(mirtals && mirtals->token);
    ASSERT_EQ(mirtals->brand, "Mirtals Card");

    // The whole saved card is passed because its brand is what allows the empty CVV. The charge
    // after it has the same amount and empty CVV but only a token, and must end in an error.
    auto branded = charge([&](auto done) { PaymentInfo::shared()->payWithSelectedCardToken(*mirtals, "", 0, 50, false, nullptr, done); });
    ASSERT_FALSE(branded.error) << branded.error->message().value_or("");
    EXPECT_EQ(branded.response->statusCode, 200);
    auto visa = charge([&](auto done) {
        PaymentInfo::shared()->payWithSelectedCardToken(SavedCard{.token = "ctok-mona-visa"}, "", 0, 50, false, nullptr, done);
    });
    EXPECT_TRUE(visa.error);

    bool deleted = false;  // the simulator's vault is shared by the tests of this binary
    // The result is ignored since this is clean-up, but the wait is needed: the block writes to a
    // local variable, and other tests expect the seeded number of cards.
    CardInfo::shared()->deleteCard(mirtals, [&](auto, auto) { deleted = true; });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return deleted; }));
}

TEST_F(CardFlow, EnteredCardChargesAreAcceptedWhenSignedAndDeclinedOtherwise) {
    SDKInitializeModel::shared()->merchant->setPaymentMethod(PaymentMethod::card);
    auto entered = std::make_shared<CardDetailsModel>("4111111111111111", "07", "28", "123");
    // The same card in the form the second method takes: number, expiry and CVV filled in, and no
    // token.
    const SavedCard typed{.cardNumber = "4111111111111111", .cardExpiryMonth = "07", .cardExpiryYear = "28", .cvv = "123"};
    auto clear = [&](auto done) { PaymentInfo::shared()->payWithClearCard(entered, 99.5, nullptr, done); };
    auto number = [&](auto done) { PaymentInfo::shared()->payUsingCardNumber(typed, 6, false, 99.5, nullptr, done); };
    // Both charges finish, in the order written, before the loop body first runs, because the
    // braced list is evaluated up front.
    for (auto outcome : {charge(clear), charge(number)}) {
        // The streamed text is evaluated only when the assertion fails, and then the error is not
        // null.
        ASSERT_FALSE(outcome.error) << *outcome.error->message();
        EXPECT_EQ(outcome.response->statusCode, 200);
    }
    // Has to be set before the next loop's list, since building that list is what sends the
    // charges.
    SDKInitializeModel::shared()->signature = kWrongSignature;
    for (auto outcome : {charge(clear), charge(number)}) {
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorCode(), 9901);
    }
}

TEST_F(CardFlow, ThreeDSecureChargeAnswersWithANextActionWhosePageReturnsTheResult) {
    const SavedCard card{.token = "ctok-mona-master"};
    auto pending = charge([&](auto done) {
        PaymentInfo::shared()->payWithSelectedCardToken(card, "456", 0, 75.25, true, nullptr, done);
    });
    ASSERT_FALSE(pending.error);
    ASSERT_TRUE(pending.response && pending.response->nextAction && pending.response->nextAction->redirectUrl);
    const std::string redirect = *pending.response->nextAction->redirectUrl;
    // rfind with position 0 tests for a prefix. The base address already ends in a slash, so "acs"
    // follows without one.
    ASSERT_EQ(redirect.rfind(sim().baseURL() + "acs/authenticate?", 0), 0u) << redirect;

    // A bare HTTP client plays the payer's browser. It does not follow redirects by default, so
    // the 302 can be inspected and the merchant's page is never requested.
    httplib::Client client("127.0.0.1", sim().port());
    auto page = client.Get(redirect.substr(sim().baseURL().size() - 1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 302);
    const std::string location = page->get_header_value("Location");
    EXPECT_EQ(location.rfind("http://merchant.vorek.example/returnpage?", 0), 0u) << location;
    EXPECT_NE(location.find("statusCode=200"), std::string::npos);
    // The order, and the payment with the merchant's card fee: 2% of 75.25 (within 1 and 20) and 0.50.
    EXPECT_NE(location.find("orderAmount=75.25"), std::string::npos) << location;
    // 75.25 * 0.02 is 1.505, inside the limits; with 0.50 that makes 2.005, rounded to 2.01. The
    // payment is then 75.25 + 2.01 = 77.26.
    EXPECT_NE(location.find("vorekFees=2.01"), std::string::npos) << location;
    EXPECT_NE(location.find("paymentAmount=77.26"), std::string::npos) << location;
}

TEST_F(CardFlow, UnreadableListAndCardlessSaveRepliesEndTheCallOnceWithAnError) {
    const std::string path = "/dodeduvo-api/api/cards/cardToken";
    struct Case {
        const char* name;
        std::string body;
    };
    // The second body is valid JSON with a success status; only the text in creationDate is wrong.
    // One unreadable card gives up the whole list.
    const Case lists[] = {{"NoBody", ""}, {"CardWithTextDate", R"({"statusCode":200,"cards":[{"creationDate":"1"}]})"}};
    for (const auto& c : lists) {
        SCOPED_TRACE(c.name);
        sim().script(path, {.body = c.body});
        // A counter and not a flag, so that a repeated completion can be seen.
        int calls = 0;
        std::shared_ptr<VorekError> error;
        CardInfo::shared()->fetchSavedCards([&](auto cards, auto failure) {
            ++calls;
            EXPECT_FALSE(cards);
            error = failure;
        });
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return calls > 0; }));
        // Runs whatever is still queued, so a second completion already posted is counted before
        // the check.
        platform::MainQueue::shared().drain();
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorCode(), 102);
        // A failed reply must leave nothing cached, or the next case would be answered without a
        // request.
        EXPECT_FALSE(CardInfo::shared()->savedCards());
    }

    // A save the gateway answers without a card gave the customer nothing to pay with.
    sim().script(path, {.body = R"({"statusCode":200,"type":"CardTokenResponse"})"});
    int calls = 0;
    std::shared_ptr<VorekError> error;
    // The scripted reply is a readable success that lacks only the card, and it must end in the
    // same error code as an unreadable list.
    CardInfo::shared()->saveCard(std::make_shared<CardDetailsModel>("5123450000000008", "09", "29", "321"),
                                 [&](auto card, auto failure) {
                                     ++calls;
                                     EXPECT_FALSE(card);
                                     error = failure;
                                 });
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return calls > 0; }));
    platform::MainQueue::shared().drain();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode(), 102);
}
