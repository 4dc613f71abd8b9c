// The QR screen: the wallet code, the chooser of the installed wallet apps of the bundle's list,
// the hand-off of the code to the chosen app (the code percent-encoded as a query value), and its
// two exits.
#include "tests/ui/checkout/HandoffScreensFixture.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/PickerView.hpp"
#include "sdk/checkout/QRCodeViewController.hpp"

using namespace vorek;

namespace {

// These tests present the QR screen for a wallet payment and check three things: its rendering,
// the controller left on top, and the addresses the shared application was asked to open. The
// schemes set as openable decide which listed apps count as installed, so tests set them before
// presenting the screen. The code travels in the charge response built here, and nullopt gives a
// payment without one. Hand-offs are driven either through the chooser or by setting the view
// model's fields and calling the screen directly.
std::shared_ptr<PaymentChargeResponse> walletPayment(std::optional<std::string> qr) {
    return std::make_shared<PaymentChargeResponse>(
        PaymentChargeResponse::Fields{.referenceNumber = "7000077", .paymentMethod = "MWALLET", .statusCode = 200, .walletQr = qr});
}

} // namespace

class QRCodeScreenTest : public testsupport::HandoffScreensFixture {
protected:
    std::shared_ptr<QRCodeViewController> open(std::optional<std::string> qr) {
        return present<QRCodeViewController>(ViewControllerIdentifier::qrCode, walletPayment(std::move(qr)));
    }
    // Reads the application's list at each call, so a check belongs after the hand-off has
    // settled.
    const std::vector<std::string>& opened() const { return platform::Application::shared().openedURLs(); }
};

TEST_F(QRCodeScreenTest, ShowsTheCodeAndTheInstalledWalletAppsInListOrder) {
    // The bundle lists three apps; the second and third are installed.
    platform::Application::shared().setOpenableSchemes({"mirtalcash", "paywallet"});
    auto screen = open("QR-7000077");
    ASSERT_TRUE(screen);
    expectRendering(R"(screen HostScreen "Host"
screen StandInCheckout "Checkout"
screen QRCodeViewController
  button "Back"
  label "Pay with your wallet"
  table
    section 0
      row 0: "Scan this code with your wallet app to pay"
    section 1
      row 0: "Wallet app" | "Choose"
  button "Done"
)");
    // Stops the test before the indexed reads below if an app is missing.
    ASSERT_EQ(screen->viewModel()->installedApps.value().size(), 2u);
    EXPECT_EQ(screen->viewModel()->installedApps.value()[0].name, std::optional<std::string>("mirtalcash"));
    EXPECT_EQ(screen->viewModel()->installedApps.value()[1].name, std::optional<std::string>("paywallet"));
}

TEST_F(QRCodeScreenTest, WithoutAnInstalledWalletAppOnlyTheCodeShows) {
    auto screen = open("QR-7000077");
    ASSERT_TRUE(screen);
    // The section with the app row is left out altogether, not shown empty.
    EXPECT_EQ(screen->viewModel()->sectionViewModels.value().size(), 1u);
    // Called directly, since there is no app row to tap. With no apps it must present nothing, so
    // the QR screen stays on top.
    screen->showAvailablePaymentMethods();
    settle();
    EXPECT_EQ(topController(), screen);
}

TEST_F(QRCodeScreenTest, TheChosenAppOpensWithTheCodeAsAQueryValue) {
    platform::Application::shared().setOpenableSchemes({"mirtalcash", "paywallet"});
    // Space, &, =, + and # would each end or alter the query value if they reached the address
    // bare.
    auto screen = open("0002 01&amount=1+2#x");
    ASSERT_TRUE(screen);
    act({"tap select-wallet-app"});
    auto wheel = platform::inspect::findOf<platform::PickerView>("picker");
    ASSERT_TRUE(wheel);
    // Row 1 is the second installed app, so falling back to the first one would fail the test.
    wheel->selectRow(1, 0, false);
    act({"tap Done"});
    settle();
    // Space becomes %20, & %26, = %3D, + %2B and # %23, while digits and letters stay as they are.
    ASSERT_EQ(opened(), (std::vector<std::string>{"paywallet://?qrCode=0002%2001%26amount%3D1%2B2%23x"}));
    EXPECT_EQ(screen->viewModel()->selectedApp->name, std::optional<std::string>("paywallet"));
    EXPECT_TRUE(waitForText("paywallet"));
    EXPECT_EQ(topController(), screen);
}

TEST_F(QRCodeScreenTest, WalletAddressesAreBuiltFromURLComponents) {
    struct Case {
        std::string scheme, code;
        std::optional<std::string> url;
    };
    // A line break is encoded too, as %0A. A scheme that is empty or holds a space gives no
    // address at all.
    const Case cases[] = {
        {"walletapp", "abc", "walletapp://?qrCode=abc"},
        {"walletapp", "a b&c=d", "walletapp://?qrCode=a%20b%26c%3Dd"},
        {"walletapp", "x\ny", "walletapp://?qrCode=x%0Ay"},
        {"bad scheme", "abc", std::nullopt},
        {"", "abc", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(QRCodeViewController::walletURL(c.scheme, c.code), c.url) << c.scheme << " " << c.code;
}

TEST_F(QRCodeScreenTest, NoHandOffWithoutACodeOrAnOpenableApp) {
    platform::Application::shared().setOpenableSchemes({"paywallet"});
    auto screen = open(std::nullopt);
    ASSERT_TRUE(screen);
    // The app can be opened here, so only the absent code stops the hand-off.
    screen->viewModel()->selectedApp = AppID{.name = "paywallet"};
    screen->navigateToWallet();
    // From here on a code is present, and only the app can be the obstacle.
    screen->viewModel()->paymentChargeResponse = walletPayment("abc");
    screen->viewModel()->selectedApp = AppID{.name = "vorekwallet"};  // listed, not installed
    screen->navigateToWallet();
    screen->viewModel()->selectedApp = AppID{.name = "bad scheme"};
    screen->navigateToWallet();
    EXPECT_TRUE(opened().empty());
}

TEST_F(QRCodeScreenTest, BackReturnsToTheCheckoutAndDoneClosesEverything) {
    ASSERT_TRUE(open("QR-1"));
    act({"tap qr-back"});
    EXPECT_EQ(topController(), checkout);
    ASSERT_TRUE(open("QR-1"));
    act({"tap qr-done"});
    // Done goes past the checkout to the host, where Back above removed just the QR screen.
    EXPECT_EQ(topController(), host);
    EXPECT_TRUE(callbacks.successes.empty());
}

TEST(AppIDTest, OneEntryOfTheWrongShapeSpoilsTheList) {
    using platform::coding::decode;
    // The unknown key "other" is ignored, and a null name decodes like an absent one.
    auto good = decode<std::vector<AppID>>(std::string_view(
        R"([{"id": 1, "bundleId": "com.a", "name": "a", "image": "i", "other": 5}, {"name": null}, {}])"));
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, (std::vector<AppID>{{1, "com.a", "a", "i"}, {}, {}}));
    // In turn: a string as id, a number as name, an object in place of the list, and a bare number
    // as an entry.
    for (const char* bad : {R"([{"id": "1", "name": "a"}])", R"([{"name": 5}])", R"({"name": "a"})", R"([1])"})
        EXPECT_FALSE(decode<std::vector<AppID>>(std::string_view(bad))) << bad;
}
