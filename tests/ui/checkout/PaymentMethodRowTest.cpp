// The payment method rows: name, selection image, masked chosen card with its button, balance,
// and taps that report the row's own method.
#include "CheckoutRowsFixture.hpp"

#include "sdk/checkout/cells/PaymentMethodCellViewModel.hpp"
#include "sdk/checkout/cells/PaymentMethodTableViewCell.hpp"

using checkoutrows::CheckoutRowsTest;
using vorek::PaymentMethodCellViewModel;

namespace {

// Drives payment method rows through the fixture's table and checks them from outside. One test
// runs a table of cases, building a view model from a method, the chosen method and a saved card,
// then compares the rendered row, its image and the cell's layout values. The other wires
// callbacks to some rows, taps and touches them, and checks which record comes back. Both build
// their records with the two small helpers here, which fill in just the fields the rows are tested
// on.
std::shared_ptr<vorek::PaymentMethods> method(std::optional<std::string> code, std::string name,
                                              std::optional<double> balance = std::nullopt) {
    auto m = std::make_shared<vorek::PaymentMethods>();
    m->code = std::move(code);
    m->name = std::move(name);
    // No balance and a balance of 0 give different rows: without one the balance text is left out,
    // while 0 still prints "0 Points" or "0 EGP".
    m->balance = balance;
    return m;
}

vorek::SavedCard card(std::optional<std::string> lastFour) {
    vorek::SavedCard c;
    c.lastFourDigits = std::move(lastFour);
    return c;
}

} // namespace

TEST_F(CheckoutRowsTest, PaymentMethodRowsShowSelectionCardAndBalance) {
    struct Case {
        const char* name;
        std::shared_ptr<vorek::PaymentMethods> method;
        std::optional<std::string> selectedCode;
        std::optional<vorek::SavedCard> card;
        std::string row;  // as the table renders it
        std::string image;
        // Space above the masked card line: 15 when the line shows, 0 when it is collapsed. The
        // button's expected alpha is derived from it as well.
        double cardLineSpace;
    };
    // Balances of zero or less print a bare "0", so -5 points reads "0 Points", while positive
    // ones keep a decimal: 1500 becomes "1500.0 Points". The unit is points for the Loyalty code
    // and EGP for the others here.
    const std::vector<Case> cases = {
        {"chosen card method with a saved card", method("PayUsingCC", "Card"), "PayUsingCC", card("1234"),
         "\"Card\" | \"xxxx - 1234\" | \"Use a different card\"", "selected_card", 15},
        {"card method not chosen keeps its card hidden", method("PayUsingCC", "Card"), "MWALLET", card("1234"), "\"Card\"",
         "unselected_card", 0},
        {"a card without last digits shows no line", method("PayUsingCC", "Card"), "PayUsingCC", card(""), "\"Card\"",
         "selected_card", 0},
        {"nothing chosen", method("MWALLET", "Wallet"), std::nullopt, std::nullopt, "\"Wallet\"", "unselected_card", 0},
        {"loyalty without points", method("Loyalty", "Loyalty", 0), "MWALLET", std::nullopt, "\"Loyalty\" | \"0 Points\"",
         "unselected_card", 0},
        {"loyalty in debt", method("Loyalty", "Loyalty", -5), std::nullopt, std::nullopt, "\"Loyalty\" | \"0 Points\"",
         "unselected_card", 0},
        {"loyalty points", method("Loyalty", "Loyalty", 1500), "Loyalty", std::nullopt, "\"Loyalty\" | \"1500.0 Points\"",
         "selected_card", 0},
        {"empty cash account", method("CashAccount", "Cash", 0), std::nullopt, std::nullopt, "\"Cash\" | \"0 EGP\"",
         "unselected_card", 0},
        {"cash account", method("CashAccount", "Cash", 99.5), std::nullopt, std::nullopt, "\"Cash\" | \"99.5 EGP\"",
         "unselected_card", 0},
        {"other method with a balance", method("MWALLET", "Wallet", 10), std::nullopt, std::nullopt,
         "\"Wallet\" | \"10.0 EGP\"", "unselected_card", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The chosen method is a separate object named "other" that shares just the code with the
        // row's method, so a row can show as selected only if codes are compared, not pointers or
        // names.
        auto selected = c.selectedCode ? method(*c.selectedCode, "other") : nullptr;
        auto row = std::make_shared<PaymentMethodCellViewModel>(c.method, selected, c.card);
        show({row});
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: image \"" + c.image + "\" | " + c.row + "\n");
        EXPECT_EQ(row->cellImage() ? row->cellImage()->name().value_or("") : "", c.image);
        auto shown = cell<vorek::PaymentMethodTableViewCell>();
        EXPECT_EQ(shown->topConstraintLabelSelectedCard(), c.cardLineSpace);
        // The button stays in the cell and is hidden through its alpha, so it must follow the card
        // line: 1 with "xxxx - 1234" showing, 0 without.
        EXPECT_EQ(shown->changeCardButton.lock()->alpha(), c.cardLineSpace > 0 ? 1.0 : 0.0);
    }
}

TEST_F(CheckoutRowsTest, TappingAPaymentMethodReportsItsOwnRecord) {
    auto wallet = method("MWALLET", "Wallet");
    auto cardMethod = method("PayUsingCC", "Card");
    std::vector<std::shared_ptr<vorek::PaymentMethods>> told;
    auto walletRow = std::make_shared<PaymentMethodCellViewModel>(wallet, cardMethod, std::nullopt);
    auto cardRow = std::make_shared<PaymentMethodCellViewModel>(cardMethod, cardMethod, card("4242"));
    for (auto& row : {walletRow, cardRow}) row->didSelectPaymentMethod = [&](const auto& m) { told.push_back(m); };
    // This row gets no callback. Tapping it must still succeed, yet add nothing to the list, which
    // is why three taps leave two entries.
    auto silent = std::make_shared<PaymentMethodCellViewModel>(method("VALU", "ValU"), cardMethod, std::nullopt);
    show({walletRow, cardRow, silent});

    EXPECT_TRUE(platform::inspect::tap("payment-method-MWALLET"));
    EXPECT_TRUE(platform::inspect::tap("Use a different card"));
    EXPECT_TRUE(platform::inspect::tap("payment-method-VALU"));
    ASSERT_EQ(told.size(), 2u);
    // Comparing shared pointers checks identity: the callback must hand over the very record the
    // row was built with, not an equal copy.
    EXPECT_EQ(told[0], wallet);
    EXPECT_EQ(told[1], cardMethod);

    // An invisible card button takes no taps.
    auto walletCell = cell<vorek::PaymentMethodTableViewCell>(0);
    EXPECT_FALSE(platform::inspect::tap(walletCell->changeCardButton.lock()));
    EXPECT_EQ(told.size(), 2u);

    // A finger anywhere on the row chooses its method: on the name, the selection image, the
    // masked card number; the card button's title is underlined.
    told.clear();
    auto cardCell = cell<vorek::PaymentMethodTableViewCell>(1);
    for (const auto& text : {"Wallet", "xxxx - 4242"}) EXPECT_TRUE(platform::inspect::touch(platform::inspect::find(text))) << text;
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], wallet);
    EXPECT_EQ(told[1], cardMethod);
    auto title = cardCell->changeCardButton.lock()->attributedTitle();
    EXPECT_TRUE(title && title->hasUnderline());
}
