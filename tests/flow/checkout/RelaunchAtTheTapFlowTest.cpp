// A host that, in the same turn as the customer's tap on a screen that sends a request, closes the
// library and launches another customer's order at another merchant (Karim at Delta Books). The
// request still carries the first launch's merchant, customer and token; the first launch hears
// its outcome once, the second nothing of it; and the second customer's account is unchanged.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/widgets/ProgressHUD.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/AddressListViewController.hpp"
#include "sdk/address/NearbyAddressViewController.hpp"
#include "sdk/address/cells/AddressDetailCellViewModel.hpp"
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"

#include <algorithm>
#include <functional>

using namespace vorek;
using testsupport::HostCallbacks;

namespace {

// The checks compare Mona's requests with these values, so they must agree with what the fixture's
// launchModel puts into her launch and with the accounts the simulator knows.
const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kDelta = "7KqRmT2vX9pLw3zN";
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kKarimToken = "tok-karim-7d793037a0760186";
const std::string kCardsPath = "/dodeduvo-api/api/cards/cardToken";
// lastRequest matches by prefix, so this one path also finds requests to a single address, such as
// this path followed by "/501".
const std::string kAddressesPath = "/dodeduvo-api/api/customers/addresses";
const std::string kVoucherPath = "/dodeduvo-api/api/merchant/promo/vouchers/buy";

/// Karim's order at Delta Books: another customer, with his own token, at another merchant.
std::shared_ptr<VorekLaunchModel> karimsOrder() {
    // Every identifying value here is Karim's own (profile cust-888, token, merchant, order
    // ORDER-3003), so a value carried over from Mona's launch shows up in a comparison.
    auto customer = std::make_shared<LaunchCustomerModel>("Karim Fathy", "karim@example.com", "01198765432");
    customer->setCustomerProfileId(std::string("cust-888"));
    customer->setToken(kKarimToken);
    customer->setPassword(std::string("Karim#2026"));
    auto merchant = std::make_shared<LaunchMerchantModel>(kDelta, std::string("ORDER-3003"),
                                                          std::string("0a1b2c3d4e5f60718293a4b5c6d7e8f9"));
    ChargeItems items{std::make_shared<ChargeItemsParamsModel>("atlas", "Atlas of Egypt", 260.0, 1)};
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, items, std::nullopt);
    // The checkout opens straight away, with no contact screen before it; karimsOrderOpeningOn
    // turns this round when the contact screen is wanted.
    model->setSkipCustomerInput(true);
    return model;
}

// Counts the values whose stored type is exactly T. The pointer form of any_cast gives null on
// another type instead of throwing, so mixed results can be scanned: a list holding one SavedCard
// and one vector of SavedCard gives 1 for SavedCard, not 2.
template <class T>
std::size_t countOf(const std::vector<std::any>& values) {
    return std::count_if(values.begin(), values.end(), [](const std::any& v) { return std::any_cast<T>(&v) != nullptr; });
}

} // namespace

// Adds Mona's side of the story to the checkout fixture. The helpers that open screens go through
// the library and stop just short of the deciding tap, which the tests make themselves; the others
// read or change the simulator's state directly. An ASSERT inside a helper leaves only that
// helper, so the tests ask HasFatalFailure after opening a screen.
class RelaunchAtTheTapFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    // The additions go first, while the base fixture is still up, because removing them needs the
    // simulator.
    void TearDown() override {
        forgetAdditions();
        CheckoutFlowFixture::TearDown();
    }
    /// The simulator's cards and address books outlive a case: what it added goes again.
    void forgetAdditions() {
        auto& vault = gatewaysim::CardVault::of(sim().seed());
        // The cards ending in 1111 and 4444 are the ones kept; the rest of Mona's cards at this
        // merchant are removed, for instance the 8210 card from askToDeleteASavedCard. Karim's
        // cards are not touched here.
        for (const auto& card : vault.cards(kNile, "cust-777"))
            if (card.lastFourDigits != "1111" && card.lastFourDigits != "4444") vault.remove(kNile, "cust-777", card.token);
        // Address 501 is the one kept. The ids are gathered into a list before the first delete,
        // so the deletes do not disturb the loop.
        for (const auto& id : addressIds(kMonaToken))
            if (id != 501) gateway("DELETE", kAddressesPath + "/" + std::to_string(id), kMonaToken);
    }

    /// The simulator's own answer to a request made with `token`, outside the library.
    gatewaysim::Reply gateway(const std::string& method, const std::string& path, const std::string& token,
                              const std::string& body = "") {
        // The request is handed to the simulator by a direct call, so no screen or callback of the
        // library takes part in it.
        gatewaysim::RecordedRequest request;
        request.method = method;
        request.path = path;
        request.headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
        request.body = body;
        return sim().serve(request, true);
    }
    std::vector<long long> addressIds(const std::string& token) {
        std::vector<long long> ids;
        // Parsing runs with exceptions off: a body that is not JSON becomes a discarded value,
        // fails the array test and gives an empty list.
        auto list = nlohmann::json::parse(gateway("GET", kAddressesPath, token).body, nullptr, false);
        if (list.is_array())
            for (const auto& a : list) ids.push_back(a.value("id", 0LL));
        return ids;
    }
    /// One more address in Mona's book, to be changed or deleted; its id.
    long long scratchAddress() {
        // The address is posted before the list screen is opened, so the screen loads it with the
        // others. Editing and deleting work on this extra address, which leaves 501 as it was.
        auto saved = nlohmann::json::parse(
            gateway("POST", kAddressesPath, kMonaToken,
                    R"({"governorate": {"id": "1", "code": "CAI"}, "city": {"id": "11", "code": "NSR"},
                        "area": {"id": "111", "code": "ABK"}, "receiverName": "Scratch", "receiverMobile": "01012345678",
                        "addressType": {"id": "1", "code": "HOME"}, "address": "Cairo"})")
                .body,
            nullptr, false);
        return saved.value("id", 0LL);
    }
    /// What the gateway holds for Karim: his cards at both merchants and his address book.
    std::string karimsAccount() {
        // Card tokens, each ended by ";", are followed by the raw address reply, which makes one
        // string that two moments can be compared by. Both merchants are read because a card
        // stored for Karim under Mona's merchant would be a mix-up too.
        auto& vault = gatewaysim::CardVault::of(sim().seed());
        std::string account;
        for (const auto& merchant : {kNile, kDelta})
            for (const auto& card : vault.cards(merchant, "cust-888")) account += card.token + ";";
        return account + gateway("GET", kAddressesPath, kKarimToken).body;
    }

    LaunchParameters monasLaunch() {
        // The signed-in form of the launch; the guest case further down passes false instead.
        auto model = launchModel(true);
        model->customer()->setPassword(std::string("Mona#2026"));
        model->setBeId(std::string("BE-1001"));
        return launchParameters(model);
    }
    std::shared_ptr<AddressListViewController> openAddressList() {
        FrameworkHelper::shared()->showController(SDKMode::addressManager, monasLaunch());
        settleWithReplies();
        // The cast gives null when another screen is on top, so callers assert the result before
        // using it.
        return std::dynamic_pointer_cast<AddressListViewController>(topController());
    }
    /// The list row of the address `id`.
    std::shared_ptr<AddressDetailCellViewModel> rowOf(const std::shared_ptr<AddressListViewController>& list, long long id) {
        // The list can hold other kinds of row, so each is cast and those that are not address
        // rows, or hold no address, are passed over.
        for (const auto& row : list->viewModel()->rowViewModels.value())
            if (auto detail = std::dynamic_pointer_cast<AddressDetailCellViewModel>(row);
                detail && detail->address && detail->address->id == id)
                return detail;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and null is returned; callers assert the row to stop.
        ADD_FAILURE() << "no row for address " << id << "\n" << rendering();
        return nullptr;
    }
    /// Turns the picker of `row` to `text` and closes it.
    void pick(const std::shared_ptr<TextInputCellViewModel>& row, const std::string& text) {
        // The row must already have its picker handler, which is called directly in place of a
        // touch. The picker has to be on screen before it can be turned, hence the settling in
        // between.
        ASSERT_TRUE(row && row->didSelectPicker);
        row->didSelectPicker();
        settleWithReplies();
        spin(text);
    }
    void fillAddressForm() {
        // The address form must be the top screen. It is filled for saving but not saved; the tap
        // on address-form-save belongs to the case.
        auto form = std::dynamic_pointer_cast<AddAddressViewController>(topController());
        ASSERT_TRUE(form) << rendering();
        auto c = form->controller();
        // The pickers are turned from the widest place to the narrowest, so each is chosen with
        // the wider ones already set.
        pick(c->governorateViewModel, "Cairo");
        pick(c->cityViewModel, "Nasr City");
        pick(c->areaViewModel, "Abbas El Akkad");
        pick(c->streetViewModel, "Makram Ebeid");
        // These fields are written straight into the view models, without typing through the
        // views.
        c->nameViewModel->inputValue = "Mona";
        c->phoneNumberViewModel->inputValue = "01012345678";
        c->buildingFloorApartmentVM->inputValueBuilding = "12";
        c->radioButtonsCellVM->addressType = "home";
    }
    /// Mona's checkout with its add-card screen open over it and a new card typed in.
    void typeANewCardOverTheCheckout() {
        FrameworkHelper::shared()->launchAnonymousSDK(monasLaunch());
        settle();
        // Waiting for xxxx-1111 makes sure the saved cards are listed before the add button is
        // tapped. The new card is typed but not sent; card-add is left to the case.
        act({"wait Credit / Debit Card", "tap payment-method-PayUsingCC", "wait xxxx-1111", "tap choose-card-add",
             "wait Add a new card"});
        typeCard("4000 0566 5566 5556");
    }
    /// Mona's saved-cards screen with one more card, and its delete asked for: the pop-up shows.
    void askToDeleteASavedCard() {
        // The card goes into the vault before the screen opens, so the screen's own load brings it
        // in.
        gatewaysim::CardVault::of(sim().seed()).save(kNile, "cust-777", "5200828282828210");
        FrameworkHelper::shared()->showController(SDKMode::savedCards, monasLaunch());
        settleWithReplies();
        ASSERT_TRUE(waitForText("xxxx-8210"));
        auto table = platform::inspect::topTable();
        ASSERT_TRUE(table);
        // Row 2 is the third row: the new card comes after the two that forgetAdditions keeps.
        // That makes forgetAdditions a precondition here, since a leftover card could shift the
        // row.
        table->dataSource()->commitEditing(*table, platform::CellEditingStyle::deleteStyle, {0, 2});
        settleWithReplies();
        // The pop-up writes the number with spaces around the dash, while the row has "xxxx-8210",
        // so this wait is met by the pop-up and not by the list behind it.
        ASSERT_TRUE(waitForText("xxxx - 8210"));
    }
    // Fills in the whole card form, security code twice and terms ticked, without sending it. The
    // second test uses it for Karim's card as well as Mona's.
    void typeCard(const std::string& number) {
        act({"type card-number = " + number, "type card-expiry = 11/28", "type card-cvv = 321",
             "type card-cvv-confirm = 321", "tap card-terms"});
    }
    /// The last request to a path that begins with `path`, sent with `method`.
    std::optional<gatewaysim::RecordedRequest> lastRequest(const std::string& method, const std::string& path) {
        // Each match overwrites the one before, so the latest remains. The path is compared as a
        // prefix, requests without an Authorization header are skipped, and no match gives an
        // empty optional.
        std::optional<gatewaysim::RecordedRequest> found;
        for (const auto& r : sim().recordedRequests())
            if (r.method == method && r.path.rfind(path, 0) == 0 && r.header("Authorization")) found = r;
        return found;
    }
};

// Each case opens a screen of Mona's, makes one tap, and closes and relaunches before anything
// else can run. The request is then read from the simulator's record and the outcome is counted in
// both launches' callbacks.
TEST_F(RelaunchAtTheTapFlowTest, EachRequestIsTheFirstLaunchsAndOnlyItHearsTheOutcome) {
    struct Case {
        const char* name;
        /// Opens Mona's launch up to the customer's tap.
        std::function<void()> open;
        /// The customer's tap; nothing queued runs after it.
        std::function<void()> tap;
        std::string method;
        std::string path;
        /// The key under which the request (query or body) names its merchant ("" for none).
        std::string merchantKey;
        /// Counts the outcome among the results a launch heard; none for a request that reports none.
        std::function<std::size_t(const std::vector<std::any>&)> outcomes;
    };
    // Shared by the edit and delete cases, which capture it by reference and give it a fresh
    // address each time they open.
    long long scratch = 0;
    // The id is copied into the returned function, which runs long after this call has ended.
    auto tapOn = [](const std::string& id) { return [id] { ASSERT_TRUE(platform::inspect::tap(id)); }; };
    // The type counted differs by operation: adding a card reports a SavedCard, deleting one the
    // vector of cards left, saving an address an AddressList, and deleting one an Addresses value.
    const Case cases[] = {
        {"add card, saved-cards screen",
         [&] {
             FrameworkHelper::shared()->showController(SDKMode::savedCards, monasLaunch());
             settleWithReplies();
             act({"wait xxxx-1111", "touch Add new card"});
             typeCard("5105 1051 0510 5100");
         },
         tapOn("card-add"), "POST", kCardsPath, "merchantCode", countOf<SavedCard>},
        {"add card, checkout",
         [&] {
             typeANewCardOverTheCheckout();
         },
         tapOn("card-add"), "POST", kCardsPath, "merchantCode", countOf<SavedCard>},
        {"delete card, saved-cards screen",
         [&] { askToDeleteASavedCard(); },
         tapOn("popup-action"), "DELETE", kCardsPath, "merchantCode", countOf<std::vector<SavedCard>>},
        {"add address, address list",
         [&] {
             ASSERT_TRUE(openAddressList());
             act({"tap address-list-add"});
             settleWithReplies();
             fillAddressForm();
         },
         tapOn("address-form-save"), "POST", kAddressesPath, "", countOf<std::shared_ptr<AddressList>>},
        {"edit address, address list",
         [&] {
             scratch = scratchAddress();
             auto list = openAddressList();
             ASSERT_TRUE(list);
             auto row = rowOf(list, scratch);
             ASSERT_TRUE(row);
             row->editAddressTapped(row, 1);
             settleWithReplies();
             fillAddressForm();
         },
         tapOn("address-form-save"), "PUT", kAddressesPath, "", countOf<std::shared_ptr<AddressList>>},
        {"delete address, address list",
         [&] {
             scratch = scratchAddress();
             auto list = openAddressList();
             ASSERT_TRUE(list);
             auto row = rowOf(list, scratch);
             ASSERT_TRUE(row);
             row->deleteAddressTapped(row, 1);
             settleWithReplies();
         },
         tapOn("popup-action"), "DELETE", kAddressesPath, "", countOf<AddressViewModel::Addresses>},
        {"voucher purchase",
         [&] {
             FrameworkHelper::shared()->showController(SDKMode::createVoucher, monasLaunch());
             settleWithReplies();
             ASSERT_TRUE(waitForText("Voucher values"));
         },
         [] {
             // The button is looked up inside the first cell of the collection, so the offer
             // bought is a definite one.
             auto buy = platform::inspect::topCollection()->cellForItem({0, 0})->viewWithIdentifier("offer-buy");
             ASSERT_TRUE(platform::inspect::tap(buy));
         },
         "POST", kVoucherPath, "merchantAccountNumber", nullptr},
        {"couriers, address chooser",
         [&] {
             FrameworkHelper::shared()->showController(SDKMode::addressShipping, monasLaunch());
             settleWithReplies();
             ASSERT_TRUE(waitForText("Mona Adel"));
         },
         tapOn("select-address"), "POST", "/dodeduvo-api/api/couriers", "merchantAccountNumber", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Results of the case before are dropped, so the counts below belong to this case alone.
        callbacks = {};
        HostCallbacks second;
        forgetAdditions();
        c.open();
        // An ASSERT that failed in open has only ended that function; without this check the test
        // would go on to tap on a screen that never came up.
        if (HasFatalFailure()) return;
        const std::string accountBefore = karimsAccount();
        // Opening the screen and reading Karim's account come before this, so their requests
        // cannot be taken for the tap's.
        sim().clearRecordedRequests();
        // Opening may already have reported something. If one result was heard by then, the slice
        // below starts at index 1 and leaves it out.
        const auto heardBefore = callbacks.successes.size();

        // Nothing may settle between the tap, the dismissal and the new launch. A pause here would
        // let the request finish under the first launch and the case would no longer test the
        // overlap.
        c.tap();
        host->dismiss(true);
        FrameworkHelper::shared()->launchAnonymousSDK(
            testsupport::hostParameters(host, karimsOrder(), second, testsupport::simulator().baseURL()));
        settleWithReplies();
        // The further wait gives a late or repeated outcome time to arrive, so that "once" and
        // "nothing" are judged after the fact.
        settle(2.0);

        auto request = lastRequest(c.method, c.path);
        ASSERT_TRUE(request) << "the tap's request went out";
        EXPECT_EQ(request->header("Authorization"), "Bearer " + kMonaToken);
        auto body = nlohmann::json::parse(request->body, nullptr, false);
        if (!c.merchantKey.empty()) {
            // The query is tried first, then the body. If neither names the merchant, or the body
            // is not a JSON object, the name is empty and the comparison fails.
            const std::string named = request->queryValue(c.merchantKey).value_or(
                body.is_object() ? body.value(c.merchantKey, std::string()) : std::string());
            EXPECT_EQ(named, kNile);
        }
        // Not every request carries the customer's profile or mobile, so these are compared only
        // when the body has them.
        if (body.is_object() && body.contains("customerProfileId")) {
            EXPECT_EQ(body["customerProfileId"], "cust-777");
        }
        if (body.is_object() && body.contains("customerMobile")) {
            EXPECT_EQ(body["customerMobile"], "01012345678");
        }
        // The voucher and courier cases pass nullptr, which makes an empty function; for them only
        // the request, the errors and Karim's account are checked.
        if (c.outcomes) {
            const std::vector<std::any> heard(callbacks.successes.begin() + heardBefore, callbacks.successes.end());
            EXPECT_EQ(c.outcomes(heard), 1u) << "the first launch hears its outcome once";
            EXPECT_EQ(c.outcomes(second.successes), 0u) << "the second launch hears nothing of it";
        }
        // The streamed text is evaluated only when the expectation fails, so front() is reached
        // only with an error in the list.
        EXPECT_TRUE(callbacks.errors.empty()) << callbacks.errors.front()->message().value_or("");
        EXPECT_TRUE(second.errors.empty());
        EXPECT_EQ(second.completions.size(), 1u);
        EXPECT_EQ(karimsAccount(), accountBefore) << "the second customer's account is unchanged";
        // Karim's launch is closed and settled while `second`, which its callbacks fill, is still
        // in scope.
        host->dismiss(false);
        settleWithReplies();
    }
}

namespace {

/// Karim's order at Delta Books, opened on his contact screen (`contactFirst`) or on the checkout.
std::shared_ptr<VorekLaunchModel> karimsOrderOpeningOn(bool contactFirst) {
    auto model = karimsOrder();
    model->setSkipCustomerInput(!contactFirst);
    return model;
}

} // namespace

// The host closes the library in the same turn as the customer's touch and launches Karim's order
// at once; the closing transition then runs its course on the run loop's clock, a step at a time.
// Karim finishes what he came for with nothing of Mona's launch over his screens (no indicator, no
// toast, no prompt), and Mona's launch hears its record once. A road of several touches (ValU's) is
// held at each of them: a step that records nothing yet leaves nothing for her launch to hear.
TEST_F(RelaunchAtTheTapFlowTest, TheNextCustomerFinishesWithNothingOfTheFirstLaunchOverHim) {
    // One row of the table below. It is run once for each way Karim's launch can open, so open has
    // to work again from the restored state.
    struct Touch {
        const char* name;
        /// Opens Mona's launch up to the touch.
        std::function<void()> open;
        /// The customer's touch; nothing queued runs after it.
        std::function<bool()> touch;
        // Counts the results of the type this touch would record; a touch with records at 0 uses
        // it to show that none came.
        std::function<std::size_t(const std::vector<std::any>&)> outcomes;
        /// How many of them the first launch hears: none for a step that records nothing yet.
        std::size_t records = 1;
        /// The path the touch posts to, once, with the first launch's token ("" for no check).
        std::string posts;
    };
    auto openCheckoutOn = [this](const std::vector<std::string>& steps) {
        // The steps are copied into the returned function, because the list passed in is gone by
        // the time it runs.
        return [this, steps] {
            FrameworkHelper::shared()->launchAnonymousSDK(monasLaunch());
            // The payment methods have to be on screen before a step can tap one of them.
            ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
            settleWithReplies();
            for (const auto& step : steps) act({step});
        };
    };
    // This one returns whether the tap landed, so a touch can join it to further conditions and
    // the loop can assert the result.
    auto tapOn = [](const std::string& target) { return [target] { return platform::inspect::tap(target); }; };
    const auto chargeResults = countOf<std::shared_ptr<PaymentChargeResponse>>;
    // ValU's road, a touch at a time: the plans looked up for the customer code, a plan chosen,
    // Confirm (which asks for the one-time code) and the code's OK, which sends the charge.
    const std::vector<std::string> valUCode = {"tap payment-method-VALU", "type text-input = VALU-5508"};
    std::vector<std::string> valUPlans = valUCode;
    // Each stage of the road starts with the steps of the stage before: first the code is typed,
    // then the plans are looked up and the 12 Months tile is awaited.
    valUPlans.insert(valUPlans.end(), {"tap text-input-right-button", "wait 12 Months"});
    auto openValUPlanChosen = [this, openCheckoutOn, valUPlans] {
        openCheckoutOn(valUPlans)();
        // The opening steps may have failed inside their own function; this stops before a tile is
        // tapped on the wrong screen.
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(tapPlanTile("12 Months"));
        settleWithReplies();
    };
    const Touch touches[] = {
        {"Confirm, upon delivery", openCheckoutOn({"tap payment-method-CashOnDelivery"}), tapOn("checkout-confirm"),
         chargeResults},
        {"Confirm, at the outlet", openCheckoutOn({"tap payment-method-PayAtVorek"}), tapOn("checkout-confirm"),
         chargeResults},
        {"Confirm, cash account", openCheckoutOn({"tap payment-method-CashAccount"}), tapOn("checkout-confirm"),
         chargeResults},
        {"Confirm, loyalty points", openCheckoutOn({"tap payment-method-Loyalty"}), tapOn("checkout-confirm"),
         chargeResults},
        {"Confirm, saved card (the security code's OK)",
         [&] {
             FrameworkHelper::shared()->launchAnonymousSDK(monasLaunch());
             ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
             settleWithReplies();
             chooseSavedCard("1111");
             act({"tap checkout-confirm", "type Enter = 123"});
         },
         tapOn("OK"), chargeResults},
        {"Confirm, a typed card (a guest)",
         [&] {
             // The guest launch shows the card form on the checkout itself, so the card is typed
             // there and Confirm sends it.
             FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(launchModel(false)));
             ASSERT_TRUE(waitForText("Card number")) << rendering();
             settleWithReplies();
             act({"type card-number = 4111 1111 1111 1111", "type card-expiry = 12/29", "type card-cvv = 123"});
         },
         tapOn("checkout-confirm"), chargeResults},
        {"the card save, checkout",
         [&] {
             typeANewCardOverTheCheckout();
         },
         tapOn("card-add"), countOf<SavedCard>},
        {"the card save, saved-cards screen",
         [&] {
             FrameworkHelper::shared()->showController(SDKMode::savedCards, monasLaunch());
             settleWithReplies();
             act({"wait xxxx-1111", "touch Add new card"});
             typeCard("5105 1051 0510 5100");
         },
         tapOn("card-add"), countOf<SavedCard>},
        {"the address save, address list",
         [&] {
             ASSERT_TRUE(openAddressList());
             act({"tap address-list-add"});
             settleWithReplies();
             fillAddressForm();
         },
         tapOn("address-form-save"), countOf<std::shared_ptr<AddressList>>},
        {"a card's delete, saved-cards screen",
         [&] { askToDeleteASavedCard(); },
         tapOn("popup-action"), countOf<std::vector<SavedCard>>},
        {"Confirm, wallet notification",
         openCheckoutOn(
             {"tap payment-method-MWALLET", "tap wallet-option-notification", "type text-input = 01012345678"}),
         tapOn("checkout-confirm"), chargeResults, 1, chargePath},
        {"Confirm, wallet QR code", openCheckoutOn({"tap payment-method-MWALLET", "tap wallet-option-qr"}),
         tapOn("checkout-confirm"), chargeResults, 1, chargePath},
        {"ValU, the plans looked up", openCheckoutOn(valUCode), tapOn("text-input-right-button"), chargeResults, 0,
         chargePath},
        {"ValU, a plan chosen", openCheckoutOn(valUPlans),
         [&] { return tapPlanTile("12 Months") && checkout() && checkout()->viewModel()->selectedValUInstallmentPlan; },
         chargeResults, 0},
        {"ValU, Confirm (the one-time code asked)", openValUPlanChosen,
         [] {
             // The prompt has to be up already when the library is closed; otherwise finding no
             // alert over Karim's screen later would prove nothing.
             return platform::inspect::tap("checkout-confirm") &&
                    platform::inspect::find("alert") && platform::inspect::find(Localized::getString("enter_valu_otp"));
         },
         chargeResults, 0},
        {"ValU, the one-time code's OK",
         [&] {
             openValUPlanChosen();
             if (HasFatalFailure()) return;
             act({"tap checkout-confirm", "wait " + Localized::getString("enter_valu_otp"), "type Enter = 482913"});
         },
         tapOn("OK"), chargeResults, 1, chargePath},
    };
    enum class Opening { contactScreen, addCard, checkout };
    const std::pair<Opening, const char*> openings[] = {
        {Opening::contactScreen, "the next launch opens on its contact screen"},
        {Opening::addCard, "the next launch opens on the add-card mode"},
        {Opening::checkout, "the next launch opens on the checkout"}};
    // The seeded state is restored for every case: the vault is looked up anew each time.
    auto vault = [this]() -> gatewaysim::CardVault& { return gatewaysim::CardVault::of(sim().seed()); };
    // Sixteen touches with three openings each make 48 runs, and the trace line names the pair
    // that failed.
    for (const auto& touch : touches) {
        for (const auto& [opening, openingName] : openings) {
            SCOPED_TRACE(std::string(touch.name) + "; " + openingName);
            sim().restoreSeededState();
            callbacks = {};
            HostCallbacks second;
            forgetAdditions();
            std::vector<std::string> karimsCards;
            // Karim's card tokens are noted before the run, so that at its end the cards he added
            // can be told from those he had.
            for (const auto& card : vault().cards(kDelta, "cust-888")) karimsCards.push_back(card.token);
            touch.open();
            if (HasFatalFailure()) return;
            const auto heardBefore = callbacks.successes.size();
            // The slice is taken anew at each call, so the same function serves both the wait and
            // the final count.
            auto firstHeard = [&] {
                const std::vector<std::any> heard(callbacks.successes.begin() + heardBefore, callbacks.successes.end());
                return touch.outcomes(heard);
            };

            sim().clearRecordedRequests();
            // As in the first test, touch, dismissal and launch follow each other with nothing
            // settled in between.
            ASSERT_TRUE(touch.touch()) << rendering();
            host->dismiss(true);
            auto next = testsupport::hostParameters(host, karimsOrderOpeningOn(opening == Opening::contactScreen), second,
                                                    testsupport::simulator().baseURL());
            if (opening == Opening::addCard) FrameworkHelper::shared()->showController(SDKMode::addCard, next);
            else FrameworkHelper::shared()->launchAnonymousSDK(next);

            // A text of Karim's own first screen, which shows that his launch came up despite the
            // one still closing.
            const std::string firstScreen = opening == Opening::contactScreen ? "Enter your contact details"
                                            : opening == Opening::addCard     ? "Card details"
                                                                              : "Credit / Debit Card";
            ASSERT_TRUE(waitForText(firstScreen)) << rendering();
            if (touch.records > 0) {
                // The wait accepts more than the expected number, so a repeated record ends it and
                // is then caught by the exact comparison further down. Touches that record nothing
                // skip the wait.
                ASSERT_TRUE(driver.waitUntil([&] { return firstHeard() >= touch.records; }))
                    << "the first launch hears its record";
            }
            settleWithReplies();
            // Looked at after settling, when replies to Mona's request have had their chance to
            // show something over Karim's screen.
            EXPECT_FALSE(platform::ProgressHUD::isVisible()) << "no indicator of the first launch over the next\n"
                                                             << rendering();
            EXPECT_TRUE(toasts().empty()) << "no toast of the first launch over the next: " << toasts().front();
            EXPECT_FALSE(platform::inspect::find("alert")) << "no prompt of the first launch over the next\n"
                                                           << rendering();
            if (!touch.posts.empty()) {
                // Comparing the whole list checks count and token together: two posts would give
                // two entries and fail. It has to happen before Karim confirms, because his charge
                // goes to the same path.
                std::vector<std::string> tokens;
                for (const auto& r : sim().recordedRequests())
                    if (r.method == "POST" && r.path == touch.posts)
                        tokens.push_back(r.header("Authorization").value_or(""));
                EXPECT_EQ(tokens, std::vector<std::string>{"Bearer " + kMonaToken})
                    << "the touch's request is the first launch's";
            }

            if (opening == Opening::addCard) {
                typeCard("4000 0566 5566 5556");
                ASSERT_TRUE(platform::inspect::tap("card-add")) << rendering();
                ASSERT_TRUE(driver.waitUntil([&] { return countOf<SavedCard>(second.successes) == 1; })) << rendering();
            } else {
                if (opening == Opening::contactScreen) {
                    act({"type Email address = karim@example.com", "type Mobile number = 01198765432", "touch Continue"});
                    ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
                }
                // Karim's order has the single item "Atlas of Egypt", so this item's name on his
                // checkout would come from another order.
                EXPECT_EQ(rendering().find("Butter croissant"), std::string::npos) << rendering();
                act({"tap payment-method-PayAtVorek", "tap checkout-confirm"});
                // His own charge, paid with his own token.
                ASSERT_TRUE(driver.waitUntil([&] {
                    // Mona's charge may still be the latest one recorded, so the wait looks for
                    // Karim's token and not just for a charge.
                    auto charge = lastRequest("POST", chargePath);
                    return charge && charge->header("Authorization") == "Bearer " + kKarimToken;
                })) << rendering();
                EXPECT_EQ(nlohmann::json::parse(lastRequest("POST", chargePath)->body).value("merchantRefNum", ""), "ORDER-3003");
            }
            settleWithReplies();
            // Checked after Karim has finished, so a second record reaching Mona's launch during
            // his steps is counted too.
            EXPECT_EQ(firstHeard(), touch.records) << "the first launch hears its record once";
            // What the next launch hears is its own: Karim's charge or card, nothing of Mona's.
            for (const auto& heard : second.successes) {
                // The cast gives null for results of another type, so only charges have their
                // order number compared.
                if (auto charge = std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&heard)) {
                    EXPECT_EQ((*charge)->merchantRefNumber, "ORDER-3003");
                }
                // An address list or a remaining-cards list is what Mona's address save or card
                // delete reports; nothing Karim does here produces either.
                EXPECT_EQ(std::any_cast<std::shared_ptr<AddressList>>(&heard), nullptr);
                EXPECT_EQ(std::any_cast<std::vector<SavedCard>>(&heard), nullptr);
            }
            if (opening == Opening::addCard) {
                EXPECT_EQ(countOf<SavedCard>(second.successes), 1u);
            }
            EXPECT_TRUE(callbacks.errors.empty()) << callbacks.errors.front()->message().value_or("");
            host->dismiss(false);
            settleWithReplies();
            // forgetAdditions clears only Mona's things, so a card Karim added is found by its new
            // token and removed here.
            for (const auto& card : vault().cards(kDelta, "cust-888"))
                if (std::find(karimsCards.begin(), karimsCards.end(), card.token) == karimsCards.end())
                    vault().remove(kDelta, "cust-888", card.token);
        }
    }
}
