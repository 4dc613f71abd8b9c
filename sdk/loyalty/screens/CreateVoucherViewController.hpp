#pragma once
// The voucher-creation screen, the scene "CreateVoucherViewController" of the "CreateVoucher" storyboard.
#include "sdk/ui_base/BaseViewController.hpp"

namespace vorek {

class CreateVoucherViewController : public BaseViewController {};

} // namespace vorek
