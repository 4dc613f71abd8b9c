// The card chooser opened from the checkout, against the simulator: it lists the customer's saved
// cards, hands a chosen card to the checkout and stays open, keeps every card added from it at the
// end of its list without choosing it, and closes.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "sdk/card_manager/SavedCard.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"

using namespace vorek;

class CardChooserFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    void TearDown() override {
        // The simulator's cards outlive the test: the cards it added go again.
        auto& vault = gatewaysim::CardVault::of(sim().seed());
        for (const auto& card : vault.cards(kMerchant, "cust-777"))
            if (card.lastFourDigits != "1111" && card.lastFourDigits != "4444") vault.remove(kMerchant, "cust-777", card.token);
        CheckoutFlowFixture::TearDown();
    }
    void addCard(const std::string& number) {
        act({"tap choose-card-add", "wait Add a new card", "type card-number = " + number, "type card-expiry = 1230",
             "type card-cvv = 123", "type card-cvv-confirm = 123", "tap card-terms", "tap card-add"});
        ASSERT_TRUE(driver.waitUntil([&] { return topController() == checkout(); }));
        settle();
    }
    /// The rows of the chooser's table as shown.
    std::string chooserRows() const {
        auto shown = rendering();
        auto at = shown.find("label \"Choose a card\"");
        return at == std::string::npos ? std::string() : shown.substr(at);
    }
    std::size_t hostCards() const {
        return std::count_if(callbacks.successes.begin(), callbacks.successes.end(),
                             [](const std::any& v) { return std::any_cast<SavedCard>(&v) != nullptr; });
    }
    static inline const std::string kMerchant = "1tSa6uxz2nRbgY+b+cZGyA==";
};

TEST_F(CardChooserFlowTest, SelectsAddsAndCloses) {
    openCheckout(true);
    act({"tap payment-method-PayUsingCC", "wait xxxx-4444", "select xxxx-4444"});
    settle();
    EXPECT_TRUE(waitForText("xxxx - 4444"));  // the checkout's card row
    EXPECT_NE(chooserRows().find(R"("xxxx-4444" | "-" | image "selected_card")"), std::string::npos) << chooserRows();

    // Asking for the chooser again while it is open opens no second one.
    act({"tap payment-method-PayUsingCC"});
    settle();
    auto shown = rendering();
    EXPECT_EQ(shown.find("Choose a card"), shown.rfind("Choose a card"));

    // A card the add-card screen refuses is told to the customer there and added nowhere.
    act({"tap choose-card-add", "wait Add a new card", "type card-number = 5200828282828210", "type card-expiry = 12",
         "type card-cvv = 123", "type card-cvv-confirm = 123", "tap card-terms", "tap card-add"});
    EXPECT_FALSE(toasts().empty());
    EXPECT_NE(topController(), checkout());
    act({"tap add-card-dismiss"});
    ASSERT_TRUE(driver.waitUntil([&] { return topController() == checkout(); }));
    EXPECT_EQ(chooserRows().find("row 2:"), std::string::npos);

    // Each added card is listed last, after those added before it, and none is chosen.
    addCard("5200828282828210");
    addCard("4000056655665556");
    auto rows = chooserRows();
    for (const char* row : {R"(row 0: image "visa_small" | "xxxx-1111" | "-" | image "unselected_card")",
                            R"(row 1: image "mastercard_small" | "xxxx-4444" | "-" | image "selected_card")",
                            R"(row 2: image "mastercard_small" | "xxxx-8210" | "-" | image "unselected_card")",
                            R"(row 3: image "visa_small" | "xxxx-5556" | "-" | image "unselected_card")"})
        EXPECT_NE(rows.find(row), std::string::npos) << row << "\n" << rows;
    EXPECT_TRUE(waitForText("xxxx - 4444"));

    // A card added from here can be chosen for the payment like the others.
    act({"select xxxx-5556"});
    settle();
    EXPECT_TRUE(waitForText("xxxx - 5556"));
    act({"tap choose-card-close"});
    settle();
    EXPECT_TRUE(chooserRows().empty());
    EXPECT_EQ(checkout()->viewModel()->selectedCard->lastFourDigits, "5556");
    EXPECT_TRUE(callbacks.errors.empty());
    EXPECT_TRUE(hostCharges().empty());
    EXPECT_EQ(hostCards(), 2u);  // the add-card screen reports each saved card

    // Paying with it charges that card's token.
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    std::string token;
    for (const auto& card : gatewaysim::CardVault::of(sim().seed()).cards(kMerchant, "cust-777"))
        if (card.lastFourDigits == "5556") token = card.token;
    EXPECT_EQ(chargeBodies().at(0)["cardToken"], token);
}

TEST_F(CardChooserFlowTest, ACardAddedIsListedWhenTheChooserOpensAgain) {
    openCheckout(true);
    act({"tap payment-method-PayUsingCC", "wait xxxx-4444"});
    addCard("5200828282828210");
    act({"tap choose-card-close"});
    settle();
    ASSERT_TRUE(chooserRows().empty());

    // Another method, then the card row again: the chooser opens with the card added before.
    act({"tap payment-method-CashAccount"});
    settle();
    act({"tap payment-method-PayUsingCC", "wait xxxx-4444"});
    settle();
    auto rows = chooserRows();
    EXPECT_NE(rows.find(R"(row 2: image "mastercard_small" | "xxxx-8210" | "-" | image "unselected_card")"),
              std::string::npos)
        << rows;
    EXPECT_EQ(rows.find("row 3:"), std::string::npos) << "listed once\n" << rows;

    // It pays like the others.
    act({"select xxxx-8210", "tap choose-card-close"});
    settle();
    act({"tap checkout-confirm", "type Enter = 123", "tap OK"});
    ASSERT_TRUE(waitForHostCharges(1));
    std::string token;
    for (const auto& card : gatewaysim::CardVault::of(sim().seed()).cards(kMerchant, "cust-777"))
        if (card.lastFourDigits == "8210") token = card.token;
    EXPECT_EQ(chargeBodies().at(0)["cardToken"], token);
}
