#pragma once
// The receipt screen's state: the charge response it shows and the table's sections.
#include "sdk/checkout/ChargeResultViewModel.hpp"

namespace vorek {

class PaymentReceiptViewModel : public ChargeResultViewModel {};

} // namespace vorek
