/*
 * Creates the checkout screen, fills its view model and presents it over the calling screen.
 */
#include "sdk/address/CheckoutHandOff.hpp"

#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "sdk/checkout/PaymentDetailsViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

namespace vorek {

std::shared_ptr<PaymentDetailsViewController> presentCheckout(const std::shared_ptr<BaseViewController>& opener,
                                                              std::shared_ptr<AddressList> address,
                                                              std::shared_ptr<Courier> courier) {
    auto checkout = instantiateScene<PaymentDetailsViewController>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
    // Both screens are needed: if either is missing nothing is presented, and a checkout already
    // created is released on return.
    if (!checkout || !opener) return nullptr;
    auto model = checkout->viewModel();
    // The model is filled before the screen is presented, so that the checkout finds its address,
    // courier and type when it loads.
    model->address = std::move(address);
    model->courier = std::move(courier);
    model->controllerType = ControllerType::paymentWithAddress;
    opener->present(checkout, true);
    return checkout;
}

} // namespace vorek
