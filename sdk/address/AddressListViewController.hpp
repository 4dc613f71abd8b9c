#pragma once
// The saved-address list, the scene "AddressListViewController" of the "Address" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class AddressListViewController : public BaseViewController {};

} // namespace vorek
