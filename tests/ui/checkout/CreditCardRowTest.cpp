// The card-entry row typed into as a customer does: digits grouped while typed, separators that
// come and go, limits, refused characters, and the write-back when a field's editing ends.
#include "CheckoutRowsFixture.hpp"

#include "../../support/ConsoleCapture.hpp"
#include "sdk/checkout/cells/CreditCardTableCellViewModel.hpp"
#include "sdk/checkout/cells/CreditCardTableViewCell.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/core/FrameworkBundle.hpp"

#include <functional>

using checkoutrows::CheckoutRowsTest;
using platform::TextField;
using platform::TextRange;
using vorek::CreditCardTableCellViewModel;

namespace {

using Edit = std::function<void(TextField&)>;
// Edits hold their text by value because they are stored in the case table and run later, once the
// field exists.
Edit typing(std::string text) {
    return [text](TextField& f) { f.typeText(text); };
}
// Location and length count characters of the text as it stands when the edit runs, blanks and
// slashes included. A length of 0 inserts, and an empty text deletes the range.
Edit replacing(std::size_t location, std::size_t length, std::string text) {
    return [=](TextField& f) { platform::inspect::replaceText(f.accessibilityIdentifier, TextRange{location, length}, text); };
}
// A paste reaches the field as one change, while typed text is judged character by character. That
// is why sixteen typed digits end up grouped and the same number pasted does not.
Edit pasting(std::string text) {
    return [=](TextField& f) { platform::inspect::paste(f.accessibilityIdentifier, text); };
}
Edit deleting() {
    return [](TextField& f) { f.deleteBackward(); };
}

// One run of edits on one field: the stored values fill the row, the edits run in order, and
// `expected` is the field's text while it is still being edited.
struct TypingCase {
    const char* name;
    const char* field;
    std::optional<std::string> number, month, year, cvv;  // the row's stored values before the edits
    std::vector<Edit> edits;
    std::string expected;
};

// A value left out stays nullopt, which the model keeps apart from an empty string.
std::shared_ptr<CreditCardTableCellViewModel> row(std::optional<std::string> number = std::nullopt,
                                                  std::optional<std::string> month = std::nullopt,
                                                  std::optional<std::string> year = std::nullopt,
                                                  std::optional<std::string> cvv = std::nullopt) {
    return std::make_shared<CreditCardTableCellViewModel>(number, month, year, cvv);
}

} // namespace

TEST_F(CheckoutRowsTest, CardEntryFieldsFollowTheTypingRules) {
    // Sixteen digits and three blanks make 19 characters, so position 19 is the end of a full
    // number.
    const std::string full = "1234 5678 9012 3456";
    // Separators depend on the position of the change. Typing "5" after "1234" happens at position
    // 4, where a blank is due, giving "1234 5". Deleting that "5" happens at position 5, just
    // behind the blank, so both go. An insertion at position 4 of "1234 5678" is sent to the end
    // instead, which is position 9 and due a blank too: "1234 5678 9". Position 2 is no separator
    // position, so a digit goes in there even when the number is full, making it 20 characters
    // long.
    const std::vector<TypingCase> cases = {
        {"sixteen digits form four groups", "card-number", {}, {}, {}, {}, {typing("1234567890123456")}, full},
        {"a seventeenth digit is refused", "card-number", full, {}, {}, {}, {typing("7")}, full},
        {"typing after a full group adds the blank", "card-number", "1234", {}, {}, {}, {typing("5")}, "1234 5"},
        {"deleting a group's first digit takes the blank", "card-number", "1234 5", {}, {}, {}, {deleting()}, "1234"},
        {"deleting a blank removes only the blank", "card-number", "1234 5678", {}, {}, {}, {replacing(4, 1, "")}, "12345678"},
        {"sixteen digits pasted stay ungrouped", "card-number", {}, {}, {}, {}, {pasting("4111111111111111")},
         "4111111111111111"},
        {"a paste with a dash is refused whole", "card-number", {}, {}, {}, {}, {pasting("1234-5678")}, ""},
        {"a letter is refused", "card-number", "12", {}, {}, {}, {typing("a")}, "12"},
        {"a digit at a separator position goes to the end", "card-number", "1234 5678", {}, {}, {},
         {replacing(4, 0, "9")}, "1234 5678 9"},
        {"a digit inside a full number is let in", "card-number", full, {}, {}, {}, {replacing(2, 0, "9")},
         "12934 5678 9012 3456"},
        {"position 19 stays shut for deletions", "card-number", "12934 5678 9012 3456", {}, {}, {},
         {replacing(19, 1, "")}, "12934 5678 9012 3456"},
        {"a selection deleted at once is applied as is", "card-number", "1234 5678", {}, {}, {},
         {replacing(0, 4, "")}, " 5678"},
        {"expiry digits get their slash", "card-expiry", {}, {}, {}, {}, {typing("1234")}, "12/34"},
        {"a fifth expiry character is refused", "card-expiry", {}, "12", "34", {}, {typing("5")}, "12/34"},
        {"deleting the year's first digit takes the slash", "card-expiry", {}, "12", "3", {}, {deleting()}, "12"},
        {"a letter in the expiry is refused", "card-expiry", {}, {}, {}, {}, {typing("1a")}, "1"},
        {"the CVV stops at three digits", "card-cvv", {}, {}, {}, {}, {typing("1234")}, "123"},
        {"a digit inside a full CVV is let in", "card-cvv", {}, {}, {}, "123", {replacing(1, 0, "9")}, "1923"},
        {"the CVV takes digits only", "card-cvv", {}, {}, {}, {}, {typing("1x2")}, "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new row, so the field has to be looked up after this call, not once
        // before the loop.
        show({row(c.number, c.month, c.year, c.cvv)});
        auto f = field(c.field);
        ASSERT_TRUE(f);
        for (auto& edit : c.edits) edit(*f);
        EXPECT_EQ(f->text(), c.expected);
        // Ends the editing while this case's row is still shown, so the field does not stay first
        // responder into the next case.
        f->resignFirstResponder();
    }
}

// Write-back is checked twice: first how the expiry text is split into month and year, then when
// the number and the CVV reach the model.
TEST_F(CheckoutRowsTest, CardEntryWritesEachFieldBackWhenItsEditingEnds) {
    struct Case {
        const char* name;
        std::string expiry;
        std::optional<std::string> month, year;
    };
    // The row starts with month "01" and year "99", so a "99" afterwards means the year was not
    // written. An empty text still writes the month, as "" and not nullopt. In "1/2/3" the third
    // piece is dropped.
    const std::vector<Case> cases = {
        {"month and year", "12/34", "12", "34"},
        {"no slash keeps the earlier year", "12", "12", "99"},
        {"empty keeps the earlier year", "", "", "99"},
        {"every slash splits", "1/2/3", "1", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = row(std::nullopt, "01", "99");
        show({model});
        auto expiry = field("card-expiry");
        expiry->becomeFirstResponder();
        // The text is set whole between the start and the end of editing, so the case depends only
        // on the split at write-back and not on the typing rules.
        expiry->setText(c.expiry);
        expiry->resignFirstResponder();
        EXPECT_EQ(model->month, c.month);
        EXPECT_EQ(model->year, c.year);
    }

    auto model = row();
    show({model});
    field("card-number")->typeText("42424242");
    // The field already shows digits here; the model must still hold nullopt because editing has
    // not ended.
    EXPECT_EQ(model->cardNumber, std::nullopt) << "nothing reaches the row while the field is edited";
    field("card-cvv")->typeText("321");  // moving to the next field ends the number's editing
    EXPECT_EQ(model->cardNumber, "4242 4242");
    // No other field takes over after the CVV, so its editing has to be ended by hand before the
    // model can be checked.
    field("card-cvv")->resignFirstResponder();
    EXPECT_EQ(model->cvv, "321");
}

TEST_F(CheckoutRowsTest, CardEntryExpiryTextAndSeparatorPositions) {
    struct Case {
        std::optional<std::string> month, year;
        std::string validUpto;
    };
    // The slash appears only between two non-empty parts. A single part stands alone, and two
    // empty strings give "" rather than "/".
    for (const auto& c : std::vector<Case>{{"12", "34", "12/34"}, {"12", {}, "12"}, {{}, "34", "34"}, {{}, {}, ""}, {"", "", ""}}) {
        EXPECT_EQ(row({}, c.month, c.year)->validUpto(), c.validUpto);
    }
    auto model = row();
    std::vector<long> inserts, removes, expiryInserts, expiryRemoves;
    // Positions 0 to 19 cover every character of a grouped number and the place just after it.
    for (long p = 0; p < 20; ++p) {
        if (model->canInsert(p)) inserts.push_back(p);
        if (model->canRemove(p)) removes.push_back(p);
        if (model->canInsertForExpiry(p)) expiryInserts.push_back(p);
        if (model->canRemoveForExpiry(p)) expiryRemoves.push_back(p);
    }
    // A blank is due after every four digits plus the blanks before them: 4, 9, 14, 19. The
    // removal positions lie one further, on the first digit behind a blank: 5, 10, 15.
    EXPECT_EQ(inserts, (std::vector<long>{4, 9, 14, 19}));
    EXPECT_EQ(removes, (std::vector<long>{5, 10, 15}));
    // For the expiry the step is three: in "12/34" the slash goes in at 2 and is taken along when
    // the character at 3 is deleted. The pattern simply runs on past five characters, so it sets
    // no limit on length. Position 0 is no removal position, as nothing precedes it.
    EXPECT_EQ(expiryInserts, (std::vector<long>{2, 5, 8, 11, 14, 17}));
    EXPECT_EQ(expiryRemoves, (std::vector<long>{3, 6, 9, 12, 15, 18}));
}

// A cell can be without a card row in two ways: setup() is handed a different kind of row, or it
// is never called. The first must keep the earlier contents, the second must accept no input.
TEST_F(CheckoutRowsTest, CardEntryCellWithoutItsRowRefusesEveryChange) {
    show({row("4242", "12", "30", "123")});
    auto shown = cell<vorek::CreditCardTableViewCell>();
    ASSERT_TRUE(shown);
    // Another kind of row leaves the cell as it was.
    shown->setup(std::make_shared<vorek::TextInputCellViewModel>("t", "v", std::any(), std::nullopt, false, false));
    EXPECT_EQ(shown->cardNumberTextField.lock()->text(), "4242");
    EXPECT_EQ(shown->expiryTextField.lock()->text(), "12/30");

    // Instantiating the nib directly yields a cell that no table has set up, so its fields have no
    // row behind them.
    auto fresh = platform::Nib::load("CreditCardTableViewCell", vorek::frameworkBundle())->instantiate();
    ASSERT_EQ(fresh.size(), 1u);
    auto bare = std::dynamic_pointer_cast<vorek::CreditCardTableViewCell>(fresh[0]);
    ASSERT_TRUE(bare);
    // The cell holds its fields weakly; `bare` has to stay in scope for lock() to keep returning
    // them.
    for (auto weak : {bare->cardNumberTextField, bare->expiryTextField, bare->cvvTextField}) {
        EXPECT_EQ(weak.lock()->typeText("1"), 0u);
        EXPECT_EQ(weak.lock()->text(), "");
    }
}

TEST_F(CheckoutRowsTest, CardEntryNeverShowsTheCvv) {
    // The capture starts before the row exists, so output from building, typing and rebuilding all
    // counts in the last check.
    testsupport::ConsoleCapture console;
    auto model = row();
    show({model});
    field("card-number")->typeText("4242424242424242");
    field("card-expiry")->typeText("1230");
    field("card-cvv")->typeText("987");
    // Ending the editing writes the CVV to the model, which the rebuilt row below is made from.
    field("card-cvv")->resignFirstResponder();
    EXPECT_EQ(tableRendering(),
              "  table\n"
              "    section 0\n"
              "      row 0: \"4242 4242 4242 4242\" | \"12/30\" | \"***\"\n");

    // A rebuilt row keeps what was entered; the CVV still shows masked only.
    show({std::make_shared<CreditCardTableCellViewModel>(model->cardNumber, model->month, model->year, model->cvv)});
    // The field really holds the digits, so the masking checked next happens in the rendering and
    // not by losing the value.
    EXPECT_EQ(field("card-cvv")->text(), "987");
    // The whole screen is rendered this time, not just the table, so the digits may not turn up
    // anywhere else either.
    const auto shown = platform::inspect::render();
    EXPECT_EQ(shown.find("987"), std::string::npos) << shown;
    EXPECT_EQ(model->rowDescription().find("987"), std::string::npos);
    EXPECT_FALSE(console.contains("987"));
}
