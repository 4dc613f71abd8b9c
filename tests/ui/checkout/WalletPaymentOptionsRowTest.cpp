// The wallet options row: the pick it is built with shows on the radio buttons without being
// reported back, and the customer's own pick is reported by position, whatever the titles say.
#include "CheckoutRowsFixture.hpp"

#include "sdk/checkout/cells/WalletPaymentOptionsCellViewModel.hpp"
#include "sdk/checkout/cells/WalletPaymentOptionsTableViewCell.hpp"

using checkoutrows::CheckoutRowsTest;
using vorek::WalletPaymentMethods;
using vorek::WalletPaymentOptionsCellViewModel;

namespace {

// Each test shows a wallet options row in the fixture's table, then reads the two radio buttons or
// taps one by its title. The row's callback appends every report to `told`, so an empty list means
// nothing was reported. The list is captured by reference and must still exist whenever the row
// reports. Tests can replace the default titles to separate a button's position from its wording.
std::shared_ptr<WalletPaymentOptionsCellViewModel> walletRow(std::vector<WalletPaymentMethods>& told,
                                                             std::optional<WalletPaymentMethods> selected,
                                                             std::string a = "Notify me", std::string b = "Show a QR code") {
    auto row = std::make_shared<WalletPaymentOptionsCellViewModel>(a, b, selected);
    row->didSelectWalletPaymentType = [&told](WalletPaymentMethods way) { told.push_back(way); };
    return row;
}

} // namespace

TEST_F(CheckoutRowsTest, WalletOptionsShowTheRowsPickWithoutReportingIt) {
    struct Case {
        std::optional<WalletPaymentMethods> selected;
        int index;
        bool firstOn, secondOn;
    };
    // An absent pick and `none` both give index -1 and leave both buttons off.
    const std::vector<Case> cases = {
        {WalletPaymentMethods::notification, 0, true, false},
        {WalletPaymentMethods::scanQR, 1, false, true},
        {std::nullopt, -1, false, false},
        {WalletPaymentMethods::none, -1, false, false},  // after a pick: the reused cell switches it off
    };
    // Shared by all the cases, so a report during any one set-up fails the check after the loop.
    std::vector<WalletPaymentMethods> told;
    for (const auto& c : cases) {
        auto row = walletRow(told, c.selected);
        EXPECT_EQ(row->selectedIndex(), c.index);
        // The cases run in order in the same table, so a button switched on by one has to be
        // switched off by the next.
        show({row});
        auto cell = this->cell<vorek::WalletPaymentOptionsTableViewCell>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->optionAButton.lock()->isOn(), c.firstOn) << c.index;
        EXPECT_EQ(cell->optionBButton.lock()->isOn(), c.secondOn) << c.index;
    }
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(tableRendering(), "  table\n    section 0\n      row 0: \"Notify me\" | \"Show a QR code\"\n");
}

TEST_F(CheckoutRowsTest, WalletOptionsReportTheCustomersPickByPosition) {
    struct Case {
        const char* name;
        std::string titleA, titleB, tapped;
        WalletPaymentMethods reported;
    };
    // In the last case "Show a QR code" is the first button's title, so tapping it reports
    // `notification` and not `scanQR`.
    const std::vector<Case> cases = {
        {"first button", "Notify me", "Show a QR code", "Notify me", WalletPaymentMethods::notification},
        {"second button", "Notify me", "Show a QR code", "Show a QR code", WalletPaymentMethods::scanQR},
        {"titles swapped: still by position", "Show a QR code", "Notify me", "Show a QR code", WalletPaymentMethods::notification},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WalletPaymentMethods> told;
        // Starts with neither button on, so the tap is a real change of pick.
        show({walletRow(told, WalletPaymentMethods::none, c.titleA, c.titleB)});
        EXPECT_TRUE(platform::inspect::tap(c.tapped));
        EXPECT_EQ(told, (std::vector<WalletPaymentMethods>{c.reported}));
    }

    // Tapping the button that is already on reports nothing.
    std::vector<WalletPaymentMethods> told;
    // With `scanQR` as the pick, the second button is on before the tap.
    show({walletRow(told, WalletPaymentMethods::scanQR)});
    platform::inspect::tap("Show a QR code");
    EXPECT_TRUE(told.empty());
}
