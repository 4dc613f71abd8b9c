// The card screens against the simulator: the saved-cards screen lists, deletes (after the
// pop-up's confirmation) and adds cards, reporting each new list to the host; the add-card screen
// saves a card or reports why not; the mode launcher opens both screens.
#include "tests/support/ScreenFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/card_manager/screens/AddCardViewController.hpp"
#include "sdk/card_manager/screens/SavedCardsViewController.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"

using namespace vorek;
using testsupport::ScreenFixture;

namespace {

// Listing, saving and deleting all use this one path and differ only in method. A script set on it
// therefore answers whichever card call comes next, so each test has to set its script at the
// right moment: before opening for the load, after it for a delete or a save.
const std::string kCardTokenPath = "/dodeduvo-api/api/cards/cardToken";

// A card without last digits becomes "?" instead of being dropped, so the result keeps the length
// and order of the input.
std::vector<std::string> lastFours(const std::vector<SavedCard>& cards) {
    std::vector<std::string> out;
    for (auto& c : cards) out.push_back(c.lastFourDigits.value_or("?"));
    return out;
}

} // namespace

class CardScreensTest : public ScreenFixture {
protected:
    void open(SDKMode mode) {
        FrameworkHelper::shared()->showController(mode, launchParameters(launchModel()));
        settle();
    }
    /// The card lists the host received, as last-four lists.
    std::vector<std::vector<std::string>> hostLists() const {
        std::vector<std::vector<std::string>> out;
        // The pointer form of any_cast gives null for another type instead of throwing. The
        // success callbacks carry both single cards and whole lists, and this is how the two are
        // told apart. One inner vector is one report, so an empty result means that no list was
        // sent, not that an empty one was.
        for (auto& value : callbacks.successes)
            if (auto cards = std::any_cast<std::vector<SavedCard>>(&value)) out.push_back(lastFours(*cards));
        return out;
    }
    // Picks out the single cards, which the host gets when a card is added; lists are skipped
    // because their type differs.
    std::vector<SavedCard> hostCards() const {
        std::vector<SavedCard> out;
        for (auto& value : callbacks.successes)
            if (auto card = std::any_cast<SavedCard>(&value)) out.push_back(*card);
        return out;
    }
    // Counts by method and path together, so the other requests of a launch don't disturb the
    // numbers. The comparison is a bool that adds 0 or 1.
    std::size_t requests(const std::string& method) {
        std::size_t n = 0;
        for (auto& r : sim().recordedRequests()) n += r.method == method && r.path == kCardTokenPath;
        return n;
    }
    // Fills an empty form completely, including the repeated CVV and the terms, and submits it. To
    // retry on the same screen, type only what changes and tap card-add, as the launcher test
    // does, so that the terms are not tapped twice.
    void typeCard(const std::string& number, const std::string& expiry, const std::string& cvv) {
        act({"type card-number = " + number, "type card-expiry = " + expiry, "type card-cvv = " + cvv,
             "type card-cvv-confirm = " + cvv, "tap card-terms", "tap card-add"});
        settle();
    }
};

TEST_F(CardScreensTest, SavedCardsListDeleteAndAddReportEachListToTheHost) {
    // The simulator's cards outlive the test: it deletes a card of its own and removes the one it adds.
    auto& vault = gatewaysim::CardVault::of(sim().seed());
    const std::string merchant = "1tSa6uxz2nRbgY+b+cZGyA==";
    // Must be saved before the screen opens, because the list is loaded on opening. The token is
    // kept to recognise the delete request later.
    const auto spare = vault.save(merchant, "cust-777", "4000056655665556");
    open(SDKMode::savedCards);
    ASSERT_TRUE(waitForText("xxxx-5556"));
    settle();
    // The whole text is compared, so this also fixes the row order: the spare card comes last, at
    // row 2, and the tap on the remove button below relies on that.
    expectRendering(R"(screen HostScreen "Host"
screen SavedCardsViewController
  button "Back"
  label "Saved cards"
  table
    section 0
      row 0: image "visa_small" | "Mona Adel" | "xxxx-1111" | " / " | "Remove"
      row 1: image "mastercard_small" | "Mona Adel" | "xxxx-4444" | " / " | "Remove"
      row 2: image "visa_small" | "Mona Adel" | "xxxx-5556" | " / " | "Remove"
  button "Add new card"
)");
    EXPECT_EQ(callbacks.completions.size(), 1u);
    // One inner list means exactly one report so far: loading the screen tells the host once.
    EXPECT_EQ(hostLists(), (std::vector<std::vector<std::string>>{{"1111", "4444", "5556"}}));

    // The pop-up's cross closes it without a request.
    ASSERT_TRUE(platform::inspect::swipeToDelete("xxxx-5556"));
    settle();
    // The pop-up writes the number with spaces around the hyphen, the row without. The checks use
    // that difference to tell whether the pop-up is open or the row is still there.
    ASSERT_TRUE(waitForText("xxxx - 5556"));
    act({"tap popup-close"});
    settle();
    EXPECT_EQ(rendering().find("xxxx - 5556"), std::string::npos);
    EXPECT_EQ(requests("DELETE"), 0u);

    // The row's own remove button asks the same; the pop-up's action deletes.
    auto table = platform::inspect::topTable();
    ASSERT_TRUE(table);
    // Every row has the same "Remove" text, so the button is looked up inside the cell of section
    // 0, row 2 and not by its title.
    auto remove = table->cellForRow({0, 2})->viewWithIdentifier("saved-card-remove");
    ASSERT_TRUE(platform::inspect::tap(remove));
    settle();
    ASSERT_TRUE(waitForText("xxxx - 5556"));
    act({"tap popup-action"});
    ASSERT_TRUE(driver.waitUntil([&] { return rendering().find("xxxx-5556") == std::string::npos; }));
    settle();
    EXPECT_EQ(requests("DELETE"), 1u);
    auto deletes = sim().recordedRequests();
    // Looks at the last recorded request, so the check expects the delete not to be followed by
    // another request, such as a reload of the list. The shortened list below thus comes without
    // asking the gateway again.
    auto& items = deletes.back().queryItems;
    EXPECT_NE(std::find(items.begin(), items.end(), std::make_pair(std::string("cardToken"), spare.token)),
              items.end());
    // An absent cache counts as an empty list here, so it fails the comparison instead of being
    // dereferenced. The cache and the host's last list must agree after each change.
    EXPECT_EQ(lastFours(CardInfo::shared()->savedCards().value_or(std::vector<SavedCard>{})),
              (std::vector<std::string>{"1111", "4444"}));
    EXPECT_EQ(hostLists().back(), (std::vector<std::string>{"1111", "4444"}));

    // Adding: the card reaches the host, then the whole list.
    act({"tap Add new card"});
    // The expiry is typed as month and year without a separator: "1128" is month 11, year 28.
    typeCard("5105105105105100", "1128", "321");
    ASSERT_TRUE(waitForText("xxxx-5100"));
    settle();
    EXPECT_EQ(requests("POST"), 1u);
    // Stops the test if the count is off, since the lines below index the first card. The deletion
    // reported a list and not a card, so the added card is the only one.
    ASSERT_EQ(hostCards().size(), 1u);
    EXPECT_EQ(hostCards()[0].lastFourDigits, std::optional<std::string>("5100"));
    EXPECT_EQ(hostLists().back(), (std::vector<std::string>{"1111", "4444", "5100"}));
    EXPECT_EQ(lastFours(CardInfo::shared()->savedCards().value_or(std::vector<SavedCard>{})),
              (std::vector<std::string>{"1111", "4444", "5100"}));
    // The add-card screen has closed by itself and the list is on top again.
    EXPECT_TRUE(std::dynamic_pointer_cast<SavedCardsViewController>(topController()));
    EXPECT_TRUE(callbacks.errors.empty());
    vault.remove(merchant, "cust-777", hostCards()[0].token.value_or(""));
}

TEST_F(CardScreensTest, RefusedDeleteAndFailedLoadKeepTheList) {
    // The list has to load before the script is set, otherwise the refusal would answer the load.
    open(SDKMode::savedCards);
    ASSERT_TRUE(waitForText("xxxx-1111")) << rendering();
    settle();
    // The gateway answers the delete with HTTP 200 but a failure status in the body.
    sim().script(kCardTokenPath, {.status = 200,
                                  .body = R"({"statusCode":4004,"statusDescription":"Card is in use"})"});
    ASSERT_TRUE(platform::inspect::swipeToDelete("xxxx-1111"));
    settle();
    act({"tap popup-action"});
    ASSERT_TRUE(waitForText("Card is in use"));
    EXPECT_NE(rendering().find("xxxx-1111"), std::string::npos);
    EXPECT_EQ(lastFours(CardInfo::shared()->savedCards().value_or(std::vector<SavedCard>{})),
              (std::vector<std::string>{"1111", "4444"}));
    // Still only the report from the load. A refused delete changes neither the cache nor the
    // host's list, and its message stays on the screen: the error callback is not called, unlike
    // for a refused save.
    EXPECT_EQ(hostLists().size(), 1u);
    EXPECT_TRUE(callbacks.errors.empty());
}

TEST_F(CardScreensTest, FailedLoadShowsItsMessageAndNoRows) {
    // Set before opening, so that it answers the load itself.
    sim().script(kCardTokenPath, {.status = 500, .body = R"({"statusCode":500,"statusDescription":"Card vault down"})"});
    open(SDKMode::savedCards);
    ASSERT_TRUE(waitForText("Card vault down"));
    auto table = platform::inspect::topTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numberOfRows(0), 0);
    // A failed load sends no report at all, not even an empty list.
    EXPECT_TRUE(hostLists().empty());
}

TEST_F(CardScreensTest, AddCardFromTheLauncherSavesAndReportsOrTellsWhyNot) {
    open(SDKMode::addCard);
    // Kept to compare instances later: after a refusal this very screen must still be on top,
    // after a save it must not.
    auto screen = std::dynamic_pointer_cast<AddCardViewController>(topController());
    ASSERT_TRUE(screen);
    EXPECT_EQ(callbacks.completions.size(), 1u);
    ASSERT_TRUE(waitForText("Add card"));

    // A refused check: the reason as a toast, nothing sent.
    typeCard("4111111111111111", "125", "123");
    EXPECT_TRUE(waitForText("Please enter a valid expiry year"));
    EXPECT_EQ(requests("POST"), 0u);
    settle(5);

    // A save the gateway refuses: its message, the screen stays with the typed values.
    sim().script(kCardTokenPath, {.status = 400, .body = R"({"statusCode":400,"statusDescription":"Invalid card data"})"});
    // The typed 5 is added to the "125" already in the field, giving "1255", month 12 and year 55.
    // That passes the screen's own check, so the request now goes out and the gateway's refusal
    // can be seen. The other fields and the terms keep their state.
    act({"type card-expiry = 5", "tap card-add"});
    ASSERT_TRUE(waitForText("Invalid card data"));
    EXPECT_EQ(topController(), screen);
    // The loader must be gone after a failure too, or it would still cover the form.
    EXPECT_EQ(rendering().find("hud"), std::string::npos);
    settle(5);

    // Brings back the simulator's own answers, so the unchanged form can be saved with one more
    // tap.
    sim().clearScripts();
    act({"tap card-add"});
    ASSERT_TRUE(driver.waitUntil([&] { return !hostCards().empty(); }));
    settle();
    EXPECT_EQ(hostCards()[0].lastFourDigits, std::optional<std::string>("1111"));
    // Removed by token because the last four digits are not enough: the customer's own Visa also
    // ends in 1111.
    gatewaysim::CardVault::of(sim().seed()).remove("1tSa6uxz2nRbgY+b+cZGyA==", "cust-777",
                                                   hostCards()[0].token.value_or(""));
    EXPECT_NE(topController(), screen);
    // The card number and CVV went only into the request body.
    EXPECT_EQ(rendering().find("4111111111111111"), std::string::npos);
}

// A card the gateway will not keep, added from the saved cards: the customer reads the gateway's
// words, the host's error callback gets its code and words, the list stays as it was.
TEST_F(CardScreensTest, ACardTheGatewayWillNotKeepShowsTheGatewaysWords) {
    struct Case {
        const char* name;
        const char* number;
        const char* expiry;
        int code;
        const char* words;
    };
    // Both cards pass the screen's check and are refused only by the gateway. The first number has
    // its last digit raised by one, so its Luhn sum is 31 instead of 30 and no longer a multiple
    // of ten. The second has a valid number, but "0121" is January 2021.
    const Case cases[] = {{"check digit", "4111111111111112", "1230", 9902, "Invalid card number"},
                          {"expired", "5105105105105100", "0121", 9904, "Card expired"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the second case would find the first one's error at index 0 and
        // compare 9904 with 9902.
        callbacks = {};
        open(SDKMode::savedCards);
        ASSERT_TRUE(waitForText("xxxx-1111"));
        act({"tap Add new card"});
        typeCard(c.number, c.expiry, "321");
        ASSERT_TRUE(waitForText(c.words)) << rendering();
        ASSERT_TRUE(driver.waitUntil([&] { return !callbacks.errors.empty(); }));
        ASSERT_TRUE(callbacks.errors[0]);
        EXPECT_EQ(callbacks.errors[0]->errorCode(), c.code);
        EXPECT_EQ(callbacks.errors[0]->message(), c.words);
        EXPECT_TRUE(std::dynamic_pointer_cast<AddCardViewController>(topController()));
        EXPECT_TRUE(hostCards().empty());
        EXPECT_EQ(lastFours(CardInfo::shared()->savedCards().value_or(std::vector<SavedCard>{})),
                  (std::vector<std::string>{"1111", "4444"}));
        // Closes the list and the add-card screen together, so the next case starts from the bare
        // host.
        host->dismiss(false);
        settle(5);
    }
}

TEST_F(CardScreensTest, OpenerCallbacksAndThePayWithCardMode) {
    FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(launchModel()));
    settle();
    host->dismiss(false);
    settle();
    auto screen = instantiateScene<AddCardViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::addCard);
    ASSERT_TRUE(screen);
    // Set before the screen is shown. In this mode the typed card is handed to the opener instead
    // of being saved.
    screen->viewModel()->controllerType = ViewControllerType::payWithCard;
    std::vector<std::string> events;
    std::optional<SavedCard> added;
    screen->showAddNewCardView({.successBlock = [&] { events.push_back("success"); },
                                .errorBlock = [&](auto error) { events.push_back("error " + std::to_string(*error->errorCode())); },
                                .addedNewCard = [&](SavedCard card) { added = card; events.push_back("added"); },
                                .dismissBlock = [&] { events.push_back("dismiss"); }});
    // Success is reported by the call itself, before the screen is presented.
    EXPECT_EQ(events, std::vector<std::string>{"success"});
    host->present(screen, false);
    settle();

    typeCard("4111111111111111", "1225", "123");
    ASSERT_TRUE(added);
    // The card was never saved, so it has no token, brand or creation date. It carries what the
    // opener needs to pay instead: the full number, the CVV and the expiry, with "1225" split into
    // "12" and "25".
    EXPECT_EQ(*added, (SavedCard{.brand = "", .creationDate = 0, .lastFourDigits = "1111", .token = std::nullopt,
                                 .cardNumber = "4111111111111111", .cardExpiryMonth = "12", .cardExpiryYear = "25",
                                 .cvv = "123"}));
    EXPECT_EQ(requests("POST"), 0u);
    EXPECT_TRUE(hostCards().empty());
    EXPECT_EQ(host->presentedViewController(), nullptr);

    // A refused check reaches the opener as error 110; the close button calls dismiss first.
    auto again = instantiateScene<AddCardViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::addCard);
    events.clear();
    again->showAddNewCardView({.errorBlock = [&](auto error) { events.push_back("error " + std::to_string(*error->errorCode())); },
                               .dismissBlock = [&] { events.push_back("dismiss"); }});
    host->present(again, false);
    settle();
    // Four digits are too few for a card number. The screen stays open after the refusal, which is
    // why the close button is still there to tap.
    typeCard("4111", "1225", "123");
    act({"tap add-card-dismiss"});
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"error 110", "dismiss"}));
    EXPECT_EQ(host->presentedViewController(), nullptr);
}
