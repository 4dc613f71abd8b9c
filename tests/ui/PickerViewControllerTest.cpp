/*
 * Checks the option picker from opening to closing: the row it starts on, what Done reports, and
 * when it closes silently. The fixture's show queues a picker over root, gives the main queue a
 * turn and returns what root then presents, while its callback collects text and row pairs in
 * reports. Root holds one picker at a time, so a test must dismiss the current one and take a turn
 * before showing another.
 */
#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "sdk/ui_base/PickerViewController.hpp"

using vorek::PickerItemViewController;
using vorek::PickerViewController;

class PickerTest : public UiFixture {
protected:
    // With item set, the subclass's own show is used. The cast to the base class accepts both
    // kinds and gives null if nothing was presented.
    std::shared_ptr<PickerViewController> show(std::vector<std::optional<std::string>> options,
                                               std::optional<std::string> selected, bool item = false) {
        auto record = [this](const std::string& text, int row) { reports.emplace_back(text, row); };
        if (item) PickerItemViewController::show(root, options, selected, record);
        else PickerViewController::show(root, options, selected, record);
        EXPECT_EQ(root->presentedViewController(), nullptr);  // shown on a later turn
        turn();
        return std::dynamic_pointer_cast<PickerViewController>(root->presentedViewController());
    }
    std::shared_ptr<platform::PickerView> wheel() { return platform::inspect::findOf<platform::PickerView>("picker"); }
    std::vector<std::pair<std::string, int>> reports;
};

TEST_F(PickerTest, OpensOnTheSelectedOptionsFirstOccurrenceElseOnRowZero) {
    struct Case {
        std::optional<std::string> selected;
        int row;
    };
    // "A" stands at rows 0 and 3 and opens on 0; "Z" is not among the options and also falls back
    // to 0.
    for (const auto& c : {Case{"B", 1}, Case{std::nullopt, 0}, Case{"Z", 0}, Case{"A", 0}}) {
        auto picker = show({"A", "B", "C", "A"}, c.selected);
        ASSERT_TRUE(picker);
        EXPECT_EQ(wheel()->selectedRow(0), c.row);
        picker->dismiss();
        turn();
    }
    // "B" stands at rows 1 and 2. Opening on 1 tells the first occurrence from the last and from
    // the fallback row, which "A" above could not do for row 0.
    auto twice = show({"X", "B", "B"}, std::string("B"));
    EXPECT_EQ(wheel()->selectedRow(0), 1);
}

TEST_F(PickerTest, TheCloseButtonReportsTheWheelsRowOncePerPress) {
    auto picker = show({"A", "B", "C"}, std::string("B"));
    ASSERT_TRUE(picker);
    auto screen = platform::inspect::render();
    // The rendering puts the selected row in brackets.
    EXPECT_NE(screen.find("\"A\" [\"B\"] \"C\""), std::string::npos) << screen;
    EXPECT_TRUE(platform::inspect::tap("Done"));
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"B", 1}}));
    turn();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PickerTest, AnAbsentEntryShowsEmptyAndReportsTheEmptyText) {
    auto picker = show({"A", "B", std::nullopt}, std::nullopt, true);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->className(), "PickerItemViewController");
    wheel()->spin(2, 0);
    auto row = picker->viewForRow(*wheel(), 2, 0, nullptr);
    auto label = std::dynamic_pointer_cast<platform::Label>(row);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), std::nullopt);
    EXPECT_EQ(label->frame(), platform::Rect(0, 0, wheel()->frame().width(), 48));
    EXPECT_EQ(label->font, platform::Font::systemFont(16));
    EXPECT_EQ(label->textAlignment, platform::TextAlignment::center);
    // Zero lines means no limit, so a long option wraps.
    EXPECT_EQ(label->numberOfLines, 0);
    EXPECT_TRUE(platform::inspect::tap("Done"));
    // The absent entry becomes an empty text, while its row, 2, still tells the host which option
    // was chosen.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"", 2}}));
}

TEST_F(PickerTest, WithoutOptionsOrOnAnOutsideTouchItClosesWithoutReporting) {
    auto empty = show({}, std::nullopt);
    ASSERT_TRUE(empty);
    EXPECT_EQ(wheel()->numberOfRows(0), 0);
    // With no rows there is nothing to report, so Done only closes the picker.
    EXPECT_TRUE(platform::inspect::tap("Done"));
    turn();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    auto picker = show({"A"}, std::nullopt);
    ASSERT_TRUE(picker);
    // One point above the container's top edge, the nearest touch that counts as outside.
    platform::inspect::touch({100, picker->containerView()->frameInWindow().minY() - 1});
    turn();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(reports.empty());
}
