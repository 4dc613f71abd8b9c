// The customer-input screen as a customer sees it: its whole rendering, the two required texts,
// and the hand-over to the checkout, through the screen fixture.
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "tests/support/QuietCheckout.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/launch/CustomerInputViewController.hpp"
#include "tests/support/SceneOverride.hpp"
#include "tests/support/ScreenFixture.hpp"

using namespace vorek;

namespace {

class CustomerInputScreenTest : public testsupport::ScreenFixture {
protected:
    /// Launches a checkout that asks for the customer's contact details first.
    std::shared_ptr<VorekLaunchModel> launchAskingForContact() {
        testsupport::provideScene<testsupport::QuietCheckout>(StoryBoard::merchant,
                                                                ViewControllerIdentifier::paymentDetails);
        auto model = launchModel(/*registered=*/false, /*skipCustomerInput=*/false);
        launch(model);
        // The screen writes into this same model, so a test can read from it what was stored.
        return model;
    }
};

// Starts with the host's line because the form lies over the host, which stays in the rendering.
const std::string kEmptyForm = "screen HostScreen \"Host\"\n"
                               "screen CustomerInputViewController\n"
                               "  button \"Cancel\"\n"
                               "  label \"Enter your contact details\"\n"
                               "  field \"\" placeholder \"Email address\"\n"
                               "  field \"\" placeholder \"Mobile number\"\n"
                               "  button \"Continue\"\n";

} // namespace

TEST_F(CustomerInputScreenTest, ShowsTheContactFormOverTheHost) {
    launchAskingForContact();
    ASSERT_TRUE(std::dynamic_pointer_cast<CustomerInputViewController>(topController()));
    expectRendering(kEmptyForm);
    // Showing the form is not yet a completion; that callback comes once the checkout opens.
    EXPECT_EQ(callbacks.total(), 0u);
}

TEST_F(CustomerInputScreenTest, EachEmptyTextIsNamedInTurnAndNothingIsStored) {
    auto model = launchAskingForContact();
    act({"tap Continue", "wait Please enter email"});
    // The e-mail is checked first, so the message about the mobile number appears only after the
    // e-mail is filled in.
    act({"type Email address = mona.new@example.com", "tap Continue", "wait Please enter mobile number"});
    expectRendering("screen HostScreen \"Host\"\n"
                    "screen CustomerInputViewController\n"
                    "  button \"Cancel\"\n"
                    "  label \"Enter your contact details\"\n"
                    "  field \"mona.new@example.com\" (editing)\n"
                    "  field \"\" placeholder \"Mobile number\"\n"
                    "  button \"Continue\"\n"
                    "toast \"Please enter mobile number\"\n");
    EXPECT_EQ(model->customer()->customerEmail(), "mona@example.com");
    EXPECT_TRUE(std::dynamic_pointer_cast<CustomerInputViewController>(topController()));
    EXPECT_EQ(callbacks.total(), 0u);
}

TEST_F(CustomerInputScreenTest, ConfirmingStoresTheTextsAsTypedAndOpensTheCheckoutAboveTheForm) {
    auto model = launchAskingForContact();
    auto input = topController();
    // Neither text has a proper format, yet both are accepted. The form only asks that they are
    // not empty.
    act({"type Email address = not an e-mail", "type Mobile number = 0100", "tap Continue"});
    EXPECT_EQ(model->customer()->customerEmail(), "not an e-mail");
    EXPECT_EQ(model->customer()->customerMobile(), "0100");
    EXPECT_TRUE(std::dynamic_pointer_cast<PaymentDetailsViewController>(topController()));
    // The form itself presents the checkout and stays beneath it.
    EXPECT_EQ(input->presentedViewController(), topController());
    ASSERT_EQ(callbacks.completions.size(), 1u);
    EXPECT_EQ(callbacks.completions[0], VorekSDKStatusCode::success);
}

TEST_F(CustomerInputScreenTest, CancelClosesTheLibrarysScreensWithoutTellingTheHost) {
    launchAskingForContact();
    act({"tap Cancel"});
    expectRendering("screen HostScreen \"Host\"\n");
    // The total covers every kind of callback, so cancelling counts neither as a completion nor as
    // an error.
    EXPECT_EQ(callbacks.total(), 0u);
}
