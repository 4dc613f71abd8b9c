// The AVL row as the customer fills it: the amount read as a number, the sender's name, and the
// purpose picked from the checkout's list instead of typed.
#include "CheckoutRowsFixture.hpp"

#include "sdk/checkout/cells/AVLFieldsCell.hpp"
#include "sdk/checkout/cells/AVLFieldsCellViewModel.hpp"
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"

#include <cstdio>

using checkoutrows::CheckoutRowsTest;
using vorek::AVLFieldsCellViewModel;

namespace {

/// Every report of the row, in order: "amount 150.75", "name Mona", "purpose ...", "purpose list".
std::shared_ptr<AVLFieldsCellViewModel> avlRow(std::vector<std::string>& log, std::string purpose = "") {
    // The callbacks hold the log by reference, so the log must live as long as the row and the
    // cell that shows it. An empty purpose makes the row fall back to its default.
    auto row = std::make_shared<AVLFieldsCellViewModel>();
    row->transactionPurposeText = std::move(purpose);
    row->saveAmount = [&log](double amount) {
        char text[64];
        // The %g format drops trailing zeros, so 150.75 stays as it is and a zero amount is logged
        // as "amount 0".
        std::snprintf(text, sizeof text, "amount %g", amount);
        log.push_back(text);
    };
    row->saveSenderName = [&log](const std::string& name) { log.push_back("name " + name); };
    row->saveTransactionPurpose = [&log](const std::string& purpose) { log.push_back("purpose " + purpose); };
    row->transactionPurposeTapped = [&log] { log.push_back("purpose list"); };
    return row;
}

} // namespace

TEST_F(CheckoutRowsTest, AVLPurposeStartsAsOwnWalletAndIsReportedOnce) {
    std::vector<std::string> log;
    // Showing a row without a purpose fills in the default and reports it at once, before any
    // touch, so the checkout knows the value the customer sees.
    show({avlRow(log)});
    EXPECT_EQ(field("avl-purpose")->text(), "Fund my own wallet");
    EXPECT_EQ(log, (std::vector<std::string>{"purpose Fund my own wallet"}));

    log.clear();
    // A purpose that is already set is displayed but not reported again, even when it equals the
    // default.
    show({avlRow(log, "Fund my own wallet")});
    show({avlRow(log, "Business to provide")});
    EXPECT_EQ(field("avl-purpose")->text(), "Business to provide");
    EXPECT_TRUE(log.empty());
}

TEST_F(CheckoutRowsTest, AVLFieldsReportTheirTextWhenEditingEnds) {
    struct Case {
        const char* field;
        std::string typed;
        std::string report;
    };
    // An amount counts only if the whole text is a number: "1,5" gives 0, not 1. A negative number
    // is passed on as it is, and names are reported untrimmed, even when empty.
    const std::vector<Case> cases = {
        {"avl-amount", "150.75", "amount 150.75"},
        {"avl-amount", "abc", "amount 0"},
        {"avl-amount", "1,5", "amount 0"},
        {"avl-amount", "", "amount 0"},
        {"avl-amount", "-20", "amount -20"},
        {"avl-sender-name", "Mona Adel", "name Mona Adel"},
        {"avl-sender-name", "", "name "},
        {"avl-sender-name", "  spaced  ", "name   spaced  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        std::vector<std::string> log;
        show({avlRow(log, "Gift")});
        auto f = field(c.field);
        // The cell may be reused from the case before, so the field is emptied first and the
        // report contains just what this case types.
        f->setText(std::string());
        f->becomeFirstResponder();
        f->typeText(c.typed);
        EXPECT_TRUE(log.empty()) << "nothing is reported while typing";
        f->pressReturn();  // the return key ends the field's editing
        EXPECT_FALSE(f->isEditing());
        // Return ends the editing, and the whole sequence must give exactly one report.
        EXPECT_EQ(log, (std::vector<std::string>{c.report}));
    }
}

TEST_F(CheckoutRowsTest, TouchingThePurposeAsksForTheListWithoutAKeyboard) {
    std::vector<std::string> log;
    show({avlRow(log, "Gift")});
    EXPECT_TRUE(platform::inspect::tap("avl-purpose"));
    EXPECT_FALSE(field("avl-purpose")->isEditing());
    // The touch first reports the purpose already in the field and then asks for the list, in this
    // order.
    EXPECT_EQ(log, (std::vector<std::string>{"purpose Gift", "purpose list"}));

    // A field with another tag reports nothing.
    log.clear();
    auto name = field("avl-sender-name");
    // The cell tells its fields apart by their tag. With a tag it does not know, the end of
    // editing matches no report.
    name->tag = 7;
    name->typeText("Mona");
    name->resignFirstResponder();
    EXPECT_TRUE(log.empty());
}

TEST_F(CheckoutRowsTest, AVLCellKeepsItsRowWhenGivenAnotherKind) {
    std::vector<std::string> log;
    show({avlRow(log, "Gift")});
    auto shown = cell<vorek::AVLFieldsCell>();
    ASSERT_TRUE(shown);
    auto before = shown->viewModel;
    // The points row is a valid row of the checkout, but this cell cannot show it and must keep
    // its own.
    shown->setup(std::make_shared<vorek::PointsToRedeemCellViewModel>("", "", std::nullopt, 1.0, nullptr, false));
    EXPECT_EQ(shown->viewModel, before);
    // The fields still have to report to the first row's callbacks, which shows that the wiring
    // survived as well as the pointer.
    field("avl-amount")->typeText("5");
    field("avl-amount")->resignFirstResponder();
    EXPECT_EQ(log, (std::vector<std::string>{"amount 5"}));
}
