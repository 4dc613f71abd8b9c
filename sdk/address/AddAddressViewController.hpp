#pragma once
// The address form, the scene "AddAddressViewController" of the "Address" storyboard.
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <optional>

namespace vorek {

/// The address form's customer kind.
enum class AddAddressMode { registerCustomer, anonymousCustomer };

class AddAddressViewController : public BaseViewController {
public:
    /// Set by the opener before presenting.
    std::optional<AddAddressMode> mode = AddAddressMode::registerCustomer;
    /// Set by the opener before presenting.
    std::optional<ControllerType> controllerType = ControllerType::addAddress;
};

} // namespace vorek
