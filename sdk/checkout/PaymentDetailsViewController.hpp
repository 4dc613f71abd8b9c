#pragma once
// The checkout screen, the scene "PaymentDetailsViewController" of the "Merchant" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class PaymentDetailsViewController : public BaseViewController {
public:
    /// A card-funded transfer to a beneficiary's wallet; set by the opener before presenting.
    bool avlMode = false;
    /// Set by the entry operations (the negation of avlMode) before presenting.
    bool anonymousMode = false;
};

} // namespace vorek
