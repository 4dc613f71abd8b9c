#pragma once
// The address screens' road into the checkout: the checkout scene of the "Merchant" storyboard,
// opened over the address screen as the second stage of a two-stage checkout, with the delivery
// address and the courier (holding the one delivery option chosen) already set.
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>

namespace vorek {

class PaymentDetailsViewController;

/// Presents the checkout over `opener` with `address` and `courier` (none: the checkout finds its
/// own); returns the checkout, or null when the scene gives no checkout screen.
std::shared_ptr<PaymentDetailsViewController> presentCheckout(const std::shared_ptr<BaseViewController>& opener,
                                                              std::shared_ptr<AddressList> address,
                                                              std::shared_ptr<Courier> courier);

} // namespace vorek
