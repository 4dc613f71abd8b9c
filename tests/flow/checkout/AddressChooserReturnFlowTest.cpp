// The delivery road (address chooser, courier, checkout) against the simulator, when the customer
// goes back from the checkout to the chooser: the chooser drops the courier, and its Done asks for
// one again as on the first visit, so that the order never goes out without its delivery option.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "sdk/address/NearbyAddressViewController.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"

using namespace vorek;

class AddressChooserReturnFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    std::shared_ptr<PaymentDetailsViewController> checkout() const {
        return std::dynamic_pointer_cast<PaymentDetailsViewController>(topController());
    }
    std::shared_ptr<NearbyAddressViewController> chooser() const {
        return std::dynamic_pointer_cast<NearbyAddressViewController>(topController());
    }
    bool pickerShown() const { return platform::inspect::findOf<platform::PickerView>() != nullptr; }
    /// Spins the picker shown to `text`, closes it with Done and lets the replies it asks for land.
    void spin(const std::string& text) {
        CheckoutFlowFixture::spin(text);
        settleWithReplies();
    }
};

TEST_F(AddressChooserReturnFlowTest, DoneAsksForTheCourierAgainAfterTheWayBack) {
    auto model = launchModel();
    model->merchant()->setServiceType(std::string("DELIVERY"));
    FrameworkHelper::shared()->showController(SDKMode::addressShipping, launchParameters(model));
    settleWithReplies();
    ASSERT_TRUE(waitForText("Makram Ebeid"));
    act({"tap select-address"});
    settleWithReplies();
    spin("Swift Express");
    spin("Next day - 25.0 EGP");
    act({"tap address-chooser-done", "wait Credit / Debit Card"});
    settleWithReplies();
    ASSERT_TRUE(checkout());
    EXPECT_TRUE(waitForText("25.00 EGP"));

    // Back to the chooser: Done asks for the courier; no checkout opens without one.
    act({"tap checkout-back"});
    settle();
    ASSERT_TRUE(chooser());
    act({"tap address-chooser-done"});
    settleWithReplies();
    ASSERT_TRUE(pickerShown()) << rendering();
    EXPECT_FALSE(checkout());

    // The courier picked, its option picked: the checkout opens with them.
    spin("Nile Post");
    EXPECT_FALSE(checkout());
    spin("Standard - 30.0 EGP");
    ASSERT_TRUE(driver.waitUntil([&] { return checkout() != nullptr; })) << rendering();
    settleWithReplies();
    EXPECT_TRUE(waitForText("30.00 EGP")) << rendering();

    act({"tap payment-method-CashOnDelivery", "tap checkout-confirm"});
    ASSERT_TRUE(waitForHostCharges(1));
    auto bodies = chargeBodies();
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_TRUE(bodies[0].contains("selectedDeliveryType")) << bodies[0].dump();
    EXPECT_EQ(bodies[0]["selectedDeliveryType"]["shippingFees"], 30.0) << bodies[0].dump();
}
