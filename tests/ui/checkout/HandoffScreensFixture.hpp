#pragma once
// The screens a payment ends on, opened as the checkout opens them: a launch whose checkout is a
// plain stand-in screen, then the screen made from its scene, given its charge response before it
// loads, and presented over the checkout.
#include "tests/support/ScreenFixture.hpp"
#include "tests/support/SceneOverride.hpp"

#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

#include <any>
#include <memory>

namespace testsupport {

/// The checkout under the hand-off screens: an empty screen that loads nothing.
class StandInCheckout : public vorek::PaymentDetailsViewController {
public:
    void loadView() override {
        setView(std::make_shared<platform::View>(platform::mainScreenBounds()));
        title = "Checkout";
    }
    void viewDidLoad() override {}
};

class HandoffScreensFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        provideScene<StandInCheckout>(vorek::StoryBoard::merchant, vorek::ViewControllerIdentifier::paymentDetails);
        launch(launchModel());
        checkout = topController();
        ASSERT_TRUE(std::dynamic_pointer_cast<StandInCheckout>(checkout));
        callbacks.completions.clear();
    }

    /// The scene `identifier` of the "Merchant" storyboard as `T`, showing `response`.
    template <class T>
    std::shared_ptr<T> present(const std::string& identifier, std::shared_ptr<vorek::PaymentChargeResponse> response) {
        auto screen = vorek::instantiateScene<T>(vorek::StoryBoard::merchant, identifier);
        if (!screen) return nullptr;
        screen->viewModel()->paymentChargeResponse = std::move(response);
        checkout->present(screen, true);
        settle();
        return screen;
    }

    /// The charge responses the host's success callback received.
    std::vector<std::shared_ptr<vorek::PaymentChargeResponse>> hostResponses() const {
        std::vector<std::shared_ptr<vorek::PaymentChargeResponse>> out;
        for (const auto& value : callbacks.successes)
            if (auto r = std::any_cast<std::shared_ptr<vorek::PaymentChargeResponse>>(&value)) out.push_back(*r);
        return out;
    }

    std::shared_ptr<platform::ViewController> checkout;
};

} // namespace testsupport
