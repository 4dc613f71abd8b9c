// The card entry form: typing rules (grouping, expiry separator, limits, refusals, paste, the
// branded card's hidden CVV fields) and what its add button hands on.
#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/card_manager/screens/AddCardView.hpp"

#include <sstream>
#include <vector>

using namespace vorek;

namespace {

// Holds what the form's callback last handed over. The call count separates "never called" from a
// call that carried neither an error nor a card.
struct Outcome {
    std::optional<std::string> error;
    std::shared_ptr<CardDetailsModel> card;
    int calls = 0;
};

} // namespace

// Keeps one form on the root's view and drives it with short text steps, so the tables below can
// describe typing as data. The table tests replace the form for each row, and the helpers then
// work on the new one.
class CardEntryViewTest : public UiFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the form is placed in the root's view.
        UiFixture::SetUp();
        form = AddCardView::create();
        form->setFrame(root->view()->bounds());
        root->view()->addSubview(form);
        form->saveCardAction = [this](std::optional<std::string> error, std::shared_ptr<CardDetailsModel> card) {
            outcome.error = std::move(error);
            outcome.card = std::move(card);
            ++outcome.calls;
        };
    }
    // Maps the short names used in the steps to the form's identifiers. A name outside the map
    // throws, while a view that is missing or is no text field gives null, which run() asserts
    // against.
    std::shared_ptr<platform::TextField> field(const std::string& name) const {
        static const std::map<std::string, std::string> ids = {
            {"number", "card-number"}, {"expiry", "card-expiry"}, {"cvv", "card-cvv"}, {"confirm", "card-cvv-confirm"}};
        return std::dynamic_pointer_cast<platform::TextField>(form->viewWithIdentifier(ids.at(name)));
    }
    /// "type F TEXT", "paste F AT TEXT" (an insertion of TEXT at AT), "back F" (backspace),
    /// "delete F AT" (one character at AT), "clear F".
    void run(const std::string& step) {
        std::istringstream in(step);
        std::string verb, name;
        in >> verb >> name;
        auto f = field(name);
        ASSERT_TRUE(f) << step;
        if (verb == "type") {
            std::string text;
            // Blanks before the text are skipped but those inside it are kept, so "paste number 0
            // 4111 1111" inserts "4111 1111" as one piece.
            std::getline(in >> std::ws, text);
            f->typeText(text);
        } else if (verb == "paste") {
            std::size_t at = 0;
            std::string text;
            in >> at;
            std::getline(in >> std::ws, text);
            // A range of length zero replaces nothing, so this is a pure insertion at the given
            // position, delivered in one edit as a paste would be.
            f->replace({at, 0}, text);
        } else if (verb == "back") {
            f->deleteBackward();
        } else if (verb == "delete") {
            std::size_t at = 0;
            in >> at;
            // Replacing one character with nothing is a deletion at any position, which lets a
            // case hit a blank inside the number directly.
            f->replace({at, 1}, "");
        } else if (verb == "clear") {
            f->setText(std::string());
        }
    }
    // True only if both fields and both of their titles are hidden. A form that hid just some of
    // them would count as showing them.
    bool cvvHidden() const {
        return field("cvv")->isHidden() && field("confirm")->isHidden() &&
               form->viewWithIdentifier("card-cvv-title")->isHidden() &&
               form->viewWithIdentifier("card-cvv-confirm-title")->isHidden();
    }
    // The tap itself must succeed, so a form whose button can't be reached fails here rather than
    // as a missing outcome.
    void tapAdd() {
        EXPECT_TRUE(platform::inspect::tap("card-add"));
        settle();
    }

    std::shared_ptr<AddCardView> form;
    Outcome outcome;
};

// Each row runs its steps on a fresh form, then checks one field's text and whether the branded
// card was recognised.
TEST_F(CardEntryViewTest, TypingRules) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* field;
        const char* expected;
        // Rows that leave this out expect the CVV fields to be visible, so each ordinary row also
        // proves that they were not hidden by mistake.
        bool cvvHidden = false;
    };
    // Separators arrive with the digit that needs them: 4111 has no blank, the next digit makes it
    // "4111 1". Deletion goes by position: removing offset 5 also takes offset 4, where the blank
    // would be. So "4111 1" becomes "4111", and the ungrouped paste 4111222233334444 loses two
    // digits and becomes 41112233334444.
    const Case cases[] = {
        {"sixteen digits in four groups, a seventeenth refused", {"type number 41111111111111112"}, "number",
         "4111 1111 1111 1111"},
        {"expiry month, slash, year; a fifth digit refused", {"type expiry 12256"}, "expiry", "12/25"},
        {"backspace over the third expiry digit takes the slash too", {"type expiry 123", "back expiry"}, "expiry", "12"},
        {"backspace over a group's first digit takes the blank too", {"type number 41111", "back number"}, "number",
         "4111"},
        {"backspace over a blank alone", {"type number 41111", "delete number 4"}, "number", "41111"},
        {"dash, blank, slash and letters refused", {"type number 41-1 a/1"}, "number", "4111"},
        {"digits of another script refused", {"type number \u0664\u0661"}, "number", ""},
        {"a pasted number with blanks refused", {"paste number 0 4111 1111"}, "number", ""},
        {"sixteen pasted digits stay as they are", {"paste number 0 4111111111111111"}, "number", "4111111111111111"},
        {"backspace over the sixth pasted digit takes the fifth", {"paste number 0 4111222233334444", "delete number 5"},
         "number", "41112233334444"},
        {"a digit typed at a group boundary goes to the end", {"type number 41112222", "paste number 4 5"}, "number",
         "4111 2222 5"},
        {"a fourth CVV digit refused", {"type cvv 1234"}, "cvv", "123"},
        {"a fourth confirmation digit refused", {"type confirm 9876"}, "confirm", "987"},
        {"the branded prefix hides the CVV fields", {"type number 981800"}, "number", "9818 00", true},
        {"deleting the prefix's last digit shows them again", {"type number 981800", "back number"}, "number", "9818 0"},
        {"the prefix pasted without its blank is no branded card", {"paste number 0 981800"}, "number", "981800"},
        {"hidden fields keep their texts", {"type cvv 123", "type number 9818001"}, "cvv", "123", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each row keeps the branded state and the texts of one row from reaching
        // the next.
        form = AddCardView::create();
        form->setFrame(root->view()->bounds());
        root->view()->addSubview(form);
        // Starting from empty strings means that a row whose input is refused compares "" with "",
        // whatever an untouched field would report.
        for (const char* f : {"number", "expiry", "cvv", "confirm"}) field(f)->setText(std::string());
        for (const auto& step : c.steps) run(step);
        EXPECT_EQ(field(c.field)->text(), c.expected);
        EXPECT_EQ(cvvHidden(), c.cvvHidden);
        // The flag has to agree with what is on screen, since both express the same decision about
        // the branded prefix.
        EXPECT_EQ(form->isMirtalsCard, c.cvvHidden);
        form->removeFromSuperview();
    }
}

TEST_F(CardEntryViewTest, CVVFieldsAreSecureAndRenderMasked) {
    run("type cvv 123");
    run("type confirm 123");
    EXPECT_TRUE(field("cvv")->isSecureTextEntry);
    EXPECT_TRUE(field("confirm")->isSecureTextEntry);
    // Both fields hold the same digits, so a single search of the rendering shows that neither
    // displays them.
    EXPECT_EQ(platform::inspect::render().find("123"), std::string::npos);
}

// Each row fills a form, taps the add button and turns the result into one line of text, so
// refusals, errors and cards can be compared in the same way.
TEST_F(CardEntryViewTest, AddButtonOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        bool terms;
        const char* expected;  // "toast: ...", "error: ...", "card: number|month|year|cvv" (cvv "-" when absent)
    };
    // The rows fix the order of the checks: terms first, then the CVV match, the number, the month
    // and the year. With number 4111 and CVV 12 twice, the mismatch text is expected although the
    // two agree. Typing 125 as expiry gives "12/5", so the year is too short. CVVs typed before
    // the branded prefix are hidden but still handed on, hence 321 in the last row.
    const Case cases[] = {
        {"terms not ticked", {"type number 4111111111111111", "type expiry 1225", "type cvv 123", "type confirm 123"},
         false, "toast: Please agree to terms and conditions before adding card"},
        {"a valid card", {"type number 4111111111111111", "type expiry 1225", "type cvv 123", "type confirm 123"}, true,
         "card: 4111111111111111|12|25|123"},
        {"CVV and confirmation differ", {"type number 4111111111111111", "type expiry 1225", "type cvv 123",
                                         "type confirm 124"},
         true, "error: The CVV and its confirmation do not match"},
        {"both CVV fields empty", {"type number 4111111111111111", "type expiry 1225"}, true,
         "error: The CVV and its confirmation do not match"},
        {"the mismatch is found before a short number", {"type number 4111", "type cvv 12", "type confirm 12"}, true,
         "error: The CVV and its confirmation do not match"},
        {"fifteen digits", {"type number 411111111111111", "type expiry 1225", "type cvv 123", "type confirm 123"}, true,
         "error: Please enter a valid 16-digit card number"},
        {"a wrong number and a wrong month report the number", {"type number 4111", "type expiry 1", "type cvv 123",
                                                                "type confirm 123"},
         true, "error: Please enter a valid 16-digit card number"},
        {"an expiry pasted without its slash", {"type number 4111111111111111", "paste expiry 0 1225", "type cvv 123",
                                                "type confirm 123"},
         true, "error: Please enter a valid expiry month"},
        {"a one-digit year", {"type number 4111111111111111", "type expiry 125", "type cvv 123", "type confirm 123"},
         true, "error: Please enter a valid expiry year"},
        {"month 13 and year 00 pass (lengths only)", {"type number 4111111111111111", "type expiry 1300",
                                                      "type cvv 123", "type confirm 123"},
         true, "card: 4111111111111111|13|00|123"},
        {"the branded card without a CVV", {"type number 9818001234567890", "type expiry 1225"}, true,
         "card: 9818001234567890|12|25|-"},
        {"the branded card with CVVs typed before", {"type cvv 321", "type confirm 321", "type number 9818001234567890",
                                                     "type expiry 1225"},
         true, "card: 9818001234567890|12|25|321"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old form is removed first because the inspector looks for the button by identifier
        // on the whole screen, where two forms would both offer one.
        form->removeFromSuperview();
        form = AddCardView::create();
        form->setFrame(root->view()->bounds());
        root->view()->addSubview(form);
        // The outcome is cleared as well, otherwise a row that only shows a toast would report the
        // result of the row before.
        outcome = {};
        // The callback belongs to the form, so each new form needs it set again.
        form->saveCardAction = [this](std::optional<std::string> error, std::shared_ptr<CardDetailsModel> card) {
            outcome.error = std::move(error);
            outcome.card = std::move(card);
            ++outcome.calls;
        };
        for (const auto& step : c.steps) run(step);
        // A new form starts with the box unticked, so one tap ticks it and leaving out the tap
        // keeps the terms refused.
        if (c.terms) platform::inspect::tap("card-terms");
        tapAdd();
        std::string got;
        // No call means the form stopped before handing anything on, so the reason is looked for
        // on screen.
        if (outcome.calls == 0) {
            auto rendering = platform::inspect::render();
            auto at = rendering.find("toast \"");
            // The marker, up to and including its opening quote, is seven characters long, so the
            // toast's text starts at at + 7. Its length is the position of the next quote minus
            // that start.
            got = at == std::string::npos ? "nothing"
                                           : "toast: " + rendering.substr(at + 7, rendering.find('"', at + 7) - at - 7);
        } else if (outcome.error) {
            got = "error: " + *outcome.error;
        } else if (outcome.card) {
            // An absent CVV is written as "-", which keeps it apart from an empty one.
            got = "card: " + outcome.card->cardNumber.value_or("") + "|" + outcome.card->cardExpiryMonth.value_or("") +
                  "|" + outcome.card->cardExpiryYear.value_or("") + "|" + outcome.card->cvv.value_or("-");
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_LE(outcome.calls, 1);
        // Advancing the clock removes the toast before the next row; one left on screen could be
        // taken for that row's result.
        platform::MainQueue::shared().advance(5);  // the toast goes
    }
}

TEST_F(CardEntryViewTest, TermsBoxAndDismiss) {
    auto box = std::dynamic_pointer_cast<platform::Button>(form->viewWithIdentifier("card-terms"));
    // The image is asserted along with the box because its name is read straight away below.
    ASSERT_TRUE(box && box->currentImage());
    EXPECT_EQ(box->currentImage()->name(), std::optional<std::string>("unselected_card"));
    platform::inspect::tap("card-terms");
    EXPECT_EQ(box->currentImage()->name(), std::optional<std::string>("selected_card"));
    platform::inspect::tap("card-terms");
    EXPECT_EQ(box->currentImage()->name(), std::optional<std::string>("unselected_card"));
    // After two taps the state must match the picture again, so the flag and the image are shown
    // to change together.
    EXPECT_FALSE(form->checkBoxState);

    EXPECT_TRUE(platform::inspect::tap("add-card-dismiss"));  // no callback set: nothing happens
    // Once a callback is set, the same button that did nothing before must call it exactly once.
    int dismissed = 0;
    form->dismissAddCardViewView = [&] { ++dismissed; };
    platform::inspect::tap("add-card-dismiss");
    EXPECT_EQ(dismissed, 1);
}

// Tests the rules without the form, so it can supply values that typing would never produce, such
// as seventeen digits or a four-digit year.
TEST(AddCardViewModelTest, RulesCountCharactersAfterRemovingBlanks) {
    struct Case {
        const char* name;
        CardDetailsModel card;
        // Chooses the chain of rules: true runs the one for the branded card, false the full one.
        // The last two rows give the same card to both, and only the full chain objects to the
        // missing CVV.
        bool mirtals;
        const char* expected;  // the failed key's text, or "pass"
    };
    // Lengths are taken after blanks are removed: "4111 1111 1111 1111" has nineteen characters
    // but counts as sixteen and passes, while the CVV "1 2" counts as two and fails.
    const Case cases[] = {
        {"grouped number", {"4111 1111 1111 1111", "12", "25", "123"}, false, "pass"},
        {"seventeen characters", {"41111111111111111", "12", "25", "123"}, false,
         "Please enter a valid 16-digit card number"},
        {"four-character year", {"4111111111111111", "12", "2025", "123"}, false, "Please enter a valid expiry year"},
        {"a CVV with an inner blank", {"4111111111111111", "12", "25", "1 2"}, false, "Please enter a valid CVV"},
        {"the branded chain skips the CVV", {"9818001111111111", "12", "25", std::nullopt}, true, "pass"},
        {"the full chain needs it", {"9818001111111111", "12", "25", std::nullopt}, false, "Please enter a valid CVV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<AddCardViewModel>();
        // This value stays if neither the error nor the success is reported, so silence fails a
        // row instead of passing unnoticed.
        std::string got = "nothing";
        std::shared_ptr<CardDetailsModel> passed;
        model->error.addObserver(false, [&](const std::string& text) { got = text; });
        auto subscription = model->success.subscribe([&](const std::shared_ptr<CardDetailsModel>& card) {
            got = "pass";
            passed = card;
        });
        auto card = std::make_shared<CardDetailsModel>(c.card);
        if (c.mirtals) model->validateMirtalsCard(card);
        else model->validateCard(card);
        // The main queue is emptied before the result is read, so that a report delivered through
        // it is counted too.
        platform::MainQueue::shared().drain();
        EXPECT_EQ(got, c.expected);
        if (passed) {
            // The pointers are compared, not the contents: the model must pass on the caller's own
            // card rather than a copy.
            EXPECT_EQ(passed, card);  // the same object, unchanged
        }
        // The handler refers to locals of this loop body, so the subscription is ended before they
        // go out of scope.
        subscription.dispose();
    }
    auto model = std::make_shared<AddCardViewModel>();
    int events = 0;
    model->error.addObserver(false, [&](const std::string&) { ++events; });
    auto subscription = model->success.subscribe([&](const auto&) { ++events; });
    // A null card must be ignored by both chains: neither an error nor a success may be reported,
    // so the shared counter stays at zero.
    model->validateCard(nullptr);
    model->validateMirtalsCard(nullptr);
    platform::MainQueue::shared().drain();
    EXPECT_EQ(events, 0);
    // This rule asks only for something on both sides of the slash: "1/2" passes with one digit
    // each, and "12/" fails because its year is empty. The lengths are left to the validation
    // chains.
    EXPECT_TRUE(model->isValidExpiry("1/2"));
    EXPECT_FALSE(model->isValidExpiry("12/"));
    subscription.dispose();
}
