#pragma once
// The checkout's fixed names: section-header nibs, the redeem-points header state, table-cell
// nibs and reuse identifiers, the promo-code query key and partner id, and the return page of
// card charges. The nib texts must match the resources in the library's bundle exactly.
#include "sdk/core/RawValue.hpp"

#include <string>

namespace vorek {

/// Nib names of the checkout's section-header views.
enum class PaymentMethodsView { choosePaymentMethodHeader, redeemPointsHeader, addVoucherHeader };
std::string rawValue(PaymentMethodsView value);
template <>
struct EnumCases<PaymentMethodsView> {
    static constexpr PaymentMethodsView all[] = {PaymentMethodsView::choosePaymentMethodHeader,
                                                 PaymentMethodsView::redeemPointsHeader,
                                                 PaymentMethodsView::addVoucherHeader};
};

/// Whether the redeem-points section is expanded.
enum class RedeemPointsState { close, open };
int rawValue(RedeemPointsState value);
template <>
struct EnumCases<RedeemPointsState> {
    static constexpr RedeemPointsState all[] = {RedeemPointsState::close, RedeemPointsState::open};
};

/// Table-cell nib names; each equals the class name of the cell it names.
struct PaymentMethodTableCells {
    static const std::string redeeemPoints;
    static const std::string paymentMethod;
    static const std::string paymentBreakUp;
    static const std::string confirmPayment;
    static const std::string cardList;
    static const std::string textOnly;
    static const std::string orderNumber;
    static const std::string walletPaymentOptions;
    static const std::string qrCode;
    static const std::string availbalePaymentMethods;
    static const std::string installmentPlans;
    static const std::string valUInstallments;
    static const std::string creditCard;
    static const std::string paymentAddress;
    static const std::string deliverypaymentAddress;
    static const std::string scheduledTime;
    static const std::string roundedCornerCell;
    static const std::string addVoucher;
    static const std::string voucherApplied;
    static const std::string avlFields;
};

/// Reuse identifier of the installment-plan tiles.
struct PaymentMethodCollectionCells {
    static const std::string installmentPlans;
};

/// Query key of the promo-code validation address.
enum class PaymentAPIKeys { accountNumber };
std::string rawValue(PaymentAPIKeys value);
template <>
struct EnumCases<PaymentAPIKeys> {
    static constexpr PaymentAPIKeys all[] = {PaymentAPIKeys::accountNumber};
};

/// The partner identifier sent with every promo code.
struct PromoCode {
    static const std::string partnerId;
};

/// The page at which the 3-D Secure step of a card charge ends.
struct PaymentInput {
    /// The same text as the raw value of `PaymentURLs::return3DURL`: the charge signature covers
    /// that copy and the 3-D Secure view watches for it, so both are taken from one place.
    static const std::string& returnURL();
};

} // namespace vorek
