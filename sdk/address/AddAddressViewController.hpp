#pragma once
// The address form, the scene "AddAddressViewController" of the "Address" storyboard.
#include "sdk/address/AddAddressMode.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class AddAddressViewController : public BaseViewController {
public:
    /// Set by the opener before presenting.
    std::optional<AddAddressMode> mode = AddAddressMode::registerCustomer;
    /// Set by the opener before presenting.
    std::optional<ControllerType> controllerType = ControllerType::addAddress;
    /// The saved address being edited; none when adding.
    std::shared_ptr<AddressList> addedAddress;
    /// Receives the address saved with the gateway, once, before the form closes.
    std::function<void(std::shared_ptr<AddressList>)> callback;
};

} // namespace vorek
