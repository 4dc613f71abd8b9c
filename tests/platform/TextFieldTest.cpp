/*
 * Checks that typing and deleting in a text field pass through the delegate, and that ranges are
 * counted in UTF-16 units although the text is held as UTF-8.
 */
#include "platform/uikit/TextField.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
class DigitsOnly : public TextFieldDelegate {
public:
    std::vector<TextRange> ranges;
    bool ended = false;
    bool shouldChangeCharacters(TextField&, TextRange range, const std::string& replacement) override {
        // Recorded before the decision, so refused edits appear in the list too.
        ranges.push_back(range);
        return replacement.empty() || std::isdigit(static_cast<unsigned char>(replacement[0]));
    }
    void textFieldDidEndEditing(TextField&) override { ended = true; }
};
} // namespace

TEST(TextField, EveryTypedEditAsksTheDelegateWithItsUtf16Range) {
    auto field = std::make_shared<TextField>();
    auto delegate = std::make_shared<DigitsOnly>();
    field->setDelegate(delegate);
    field->setText(std::string("\xF0\x9F\x98\x80"));  // one character, two UTF-16 units
    // The "1" is asked at 2 and accepted; "a" is asked at 3 and refused; "2" is therefore asked at
    // 3 again. Two of three characters go in.
    EXPECT_EQ(field->typeText("1a2"), 2u);
    EXPECT_EQ(field->text(), "\xF0\x9F\x98\x80" "12");
    ASSERT_EQ(delegate->ranges.size(), 3u);
    EXPECT_EQ(delegate->ranges[0], (TextRange{2, 0}));
    EXPECT_EQ(delegate->ranges[2], (TextRange{3, 0}));
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_EQ(delegate->ranges.back(), (TextRange{3, 1}));
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_TRUE(delegate->ended);
}

TEST(Utf16, ReplacingARangeKeepsSurrogatePairsWhole) {
    EXPECT_EQ(utf16Length("a\xF0\x9F\x98\x80" "b"), 4u);
    EXPECT_EQ(replacingUtf16Range("a\xF0\x9F\x98\x80" "b", TextRange{1, 2}, "-"), "a-b");
    // A range starting beyond the end, 5 in a text of 3 units, is pulled back to the end, so the
    // replacement is appended.
    EXPECT_EQ(replacingUtf16Range("abc", TextRange{5, 1}, "d"), "abcd");
}
