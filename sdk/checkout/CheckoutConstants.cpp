#include "sdk/checkout/CheckoutConstants.hpp"

#include "sdk/core/Constants.hpp"

namespace vorek {

std::string rawValue(PaymentMethodsView value) {
    switch (value) {
    case PaymentMethodsView::choosePaymentMethodHeader: return "ChoosePaymentMethodHeader";
    case PaymentMethodsView::redeemPointsHeader: return "HeaderRedeemPoints";
    case PaymentMethodsView::addVoucherHeader: return "AddVoucherHeader";
    }
    return {};
}

int rawValue(RedeemPointsState value) { return value == RedeemPointsState::open ? 1 : 0; }

std::string rawValue(PaymentAPIKeys) { return "merchantAccNo"; }

const std::string& PaymentInput::returnURL() {
    static const std::string text = rawValue(PaymentURLs::return3DURL);
    return text;
}

} // namespace vorek
