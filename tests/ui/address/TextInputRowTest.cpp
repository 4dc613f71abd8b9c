// The one-field input row: title with its required marker, the right button's visibility, the
// keyboard, the write-back when editing ends (and only then), the picker mode and the callbacks.
#include "AddressRowsFixture.hpp"

#include "sdk/address/cells/TextInputTableViewCell.hpp"

using addressrows::AddressRowsTest;
using platform::KeyboardType;
using vorek::TextInputCellViewModel;
using vorek::TextInputTableViewCell;

namespace {

// Makes a row with the opaque code "code" and, unless told otherwise, with its three flags set to
// false. An explicit nullopt is not the same as leaving the argument out here: it reaches the row
// as an absent flag.
std::shared_ptr<TextInputCellViewModel> inputRow(std::optional<std::string> title, std::optional<std::string> value,
                                                 std::optional<bool> isRequired = false, std::optional<bool> isPicker = false,
                                                 std::optional<bool> showRightButton = false) {
    return std::make_shared<TextInputCellViewModel>(title, value, std::any(std::string("code")), std::nullopt, isRequired, isPicker,
                                                    showRightButton);
}

} // namespace

TEST_F(AddressRowsTest, TextInputShowsTitleMarkerValueAndRightButton) {
    struct Case {
        const char* name;
        std::shared_ptr<TextInputCellViewModel> row;
        std::string rendered;
        double buttonAlpha;
    };
    // The last and the third case differ in how the button flag is missing. Passed as nullopt it
    // shows the button (alpha 1), but left out of the constructor call it takes that parameter's
    // default and the button is hidden (alpha 0).
    const std::vector<Case> cases = {
        {"required title", inputRow("Full name", "Sara", true), R"("Full name*" | "Sara")", 0.0},
        {"required without a title shows the marker alone", inputRow(std::nullopt, std::nullopt, true), R"("*")", 0.0},
        {"absent flags: no marker, right button shown", inputRow("Landmark", "", std::nullopt, std::nullopt, std::nullopt),
         R"("Landmark" | "›")", 1.0},
        {"not required and no title", inputRow(std::nullopt, "x", false, false, true), R"("x" | "›")", 1.0},
        {"built without the button argument", std::make_shared<TextInputCellViewModel>("Code", std::nullopt, std::any(), std::nullopt, std::nullopt, std::nullopt),
         R"("Code")", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show({c.row});
        EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: " + c.rendered + "\n");
        auto cell = this->cell<TextInputTableViewCell>();
        ASSERT_TRUE(cell);
        // The button is hidden through its alpha, and at 0 its "›" also drops out of the
        // rendering.
        EXPECT_EQ(cell->doneButton.lock()->alpha(), c.buttonAlpha);
        EXPECT_EQ(cell->inputTextField.lock()->keyboardType, KeyboardType::defaultType);
    }

    // The keyboard is set on the row before it is shown, because the cell takes it over during
    // setup.
    auto phone = inputRow("Mobile", std::nullopt);
    phone->keyBoardType = KeyboardType::phonePad;
    show({phone});
    auto cell = this->cell<TextInputTableViewCell>();
    auto field = cell->inputTextField.lock();
    EXPECT_EQ(field->keyboardType, KeyboardType::phonePad);
    EXPECT_EQ(field->textColor, platform::Color::white());
    EXPECT_EQ(field->layer()->cornerRadius, 15.0);
    EXPECT_EQ(field->layer()->borderWidth, 1.0);
    // The left view is an inset of 20 points before the text. It is asserted first because the
    // next line reads its frame.
    ASSERT_TRUE(field->leftView());
    EXPECT_EQ(field->leftView()->frame().size.width, 20.0);

    // A row of another kind leaves the cell as it was.
    cell->setup(std::make_shared<addressrows::OtherRow>());
    EXPECT_EQ(cell->viewModel, phone);
}

TEST_F(AddressRowsTest, TextInputWritesBackWhenEditingEnds) {
    std::vector<std::string> told;
    auto row = inputRow("ValU code", "old", false, false, true);
    // The callback logs the row's value at the moment of the tap, which tells whether the typed
    // text had been written back by then.
    row->didSelectRightButton = [&] { told.push_back("right " + row->inputValue.value_or("-")); };
    show({row});

    // Typing adds to the text already in the field, so "old" and " new " make "old new ", blanks
    // included.
    EXPECT_TRUE(platform::inspect::type("text-input", " new "));
    EXPECT_EQ(row->inputValue, "old");  // typing alone changes nothing
    EXPECT_TRUE(platform::inspect::tap("text-input-right-button"));
    EXPECT_EQ(told, (std::vector<std::string>{"right old"}));  // the button does not end editing
    endEditing();
    EXPECT_EQ(row->inputValue, "old new ");  // untrimmed

    // Clearing the field stores the empty text; the opaque code is never touched.
    platform::inspect::replaceText("text-input", platform::TextRange{0, 8}, "");
    // The range of 8 covers the whole of "old new ", so the field is empty when editing ends. The
    // row must then hold an empty string, not an absent value and not the earlier text.
    endEditing();
    EXPECT_EQ(row->inputValue, "");
    EXPECT_EQ(std::any_cast<std::string>(row->inputCode), "code");
    // Neither end of editing pressed the button, so the log still has its single entry.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(AddressRowsTest, TextInputPickerRowAsksForItsPickerWithoutAKeyboard) {
    std::vector<std::string> told;
    auto picker = inputRow("Governorate", "Cairo", true, true);
    picker->didSelectPicker = [&] { told.push_back("picker " + picker->inputValue.value_or("-")); };
    // This picker row gets no callback, for the second half of the test.
    auto silent = inputRow("City", "Nasr City", true, true);
    show({picker, silent});

    auto pickerField = cell<TextInputTableViewCell>(0)->inputTextField.lock();
    picker->inputValue = std::nullopt;  // the write-back restores it from the field before the callback
    // Touching a picker field starts its editing and gives it up again at once. The row's value is
    // written back on the way, and then the callback runs.
    EXPECT_TRUE(platform::inspect::tap(pickerField));
    EXPECT_FALSE(pickerField->isEditing());
    // Had the callback run before the write-back, the cleared value would have been logged as
    // "picker -".
    EXPECT_EQ(told, (std::vector<std::string>{"picker Cairo"}));
    EXPECT_EQ(std::any_cast<std::string>(picker->inputCode), "code");

    // Without a callback the tap only loses the focus.
    auto silentField = cell<TextInputTableViewCell>(1)->inputTextField.lock();
    EXPECT_TRUE(platform::inspect::tap(silentField));
    EXPECT_FALSE(silentField->isEditing());
    // The write-back happens here too, and it stores the same text the row already had.
    EXPECT_EQ(silent->inputValue, "Nasr City");
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(AddressRowsTest, TextInputCellWithoutARowIgnoresEverything) {
    // The cell comes from its nib and is never set up, so its view model is null throughout.
    auto cell = fromNib<TextInputTableViewCell>();
    ASSERT_TRUE(cell);
    // The button, the typing and the loss of focus are the three ways into the cell that would use
    // the row. With none set they must pass without a crash and without creating one.
    cell->doneButtonAction(nullptr);
    auto field = cell->inputTextField.lock();
    field->typeText("abc");
    field->resignFirstResponder();
    EXPECT_FALSE(cell->viewModel);
}
