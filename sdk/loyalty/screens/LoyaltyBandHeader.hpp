#pragma once
// The band the loyalty tables put over their sections: the checkout's titled band, a little
// taller, with more room under the title. Each table's header class derives from it and keeps its
// own nib.
#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"

namespace vorek {

class LoyaltyBandHeader : public ChoosePaymentMethodHeader {
protected:
    LoyaltyBandHeader();
};

} // namespace vorek
