#pragma once
// The delivery-address chooser, the scene "NearbyAddressViewController" of the "Address" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

#include <optional>

namespace vorek {

class NearbyAddressViewController : public BaseViewController {
public:
    /// What the Done button does: open the checkout for the chosen address and courier, or
    /// publish the chosen address for the host.
    enum class ProceedMode { proceedToPaymentDetails, callBack };
    /// Set by the opener; without a mode the Done button does nothing.
    std::optional<ProceedMode> mode;
};

} // namespace vorek
