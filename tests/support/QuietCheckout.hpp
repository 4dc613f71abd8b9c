#pragma once
// A checkout screen that loads nothing: for tests of the screens and operations that open the
// checkout, where the checkout's own requests and reports would only add noise.
#include "sdk/checkout/PaymentDetailsViewController.hpp"

namespace testsupport {

class QuietCheckout : public vorek::PaymentDetailsViewController {
public:
    void viewDidLoad() override { vorek::BaseViewController::viewDidLoad(); }
};

} // namespace testsupport
