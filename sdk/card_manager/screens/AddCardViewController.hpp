#pragma once
// The card-entry screen, the scene "AddCardViewController" of the "CardDetails" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class AddCardViewController : public BaseViewController {};

} // namespace vorek
