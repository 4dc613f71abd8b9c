#pragma once
// The cart screen, the scene "CartDetailsViewController" of the "CartDetails" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class CartDetailsViewController : public BaseViewController {};

} // namespace vorek
