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
    static inline const std::string redeeemPoints = "PointsToRedeemTableViewCell";
    static inline const std::string paymentMethod = "PaymentMethodTableViewCell";
    static inline const std::string paymentBreakUp = "PaymentBreakUpTableViewCell";
    static inline const std::string confirmPayment = "ConfirmPaymentTableViewCell";
    static inline const std::string cardList = "CardListTableViewCell";
    static inline const std::string textOnly = "TextOnlyTableViewCell";
    static inline const std::string orderNumber = "OrderNumberTableViewCell";
    static inline const std::string walletPaymentOptions = "WalletPaymentOptionsTableViewCell";
    static inline const std::string qrCode = "QRCodeTableViewCell";
    static inline const std::string availbalePaymentMethods = "AvailablePaymentMethodsTableViewCell";
    static inline const std::string installmentPlans = "InstallmentsTableViewCell";
    static inline const std::string valUInstallments = "valUInstallmentsTableViewCell";
    static inline const std::string creditCard = "CreditCardTableViewCell";
    static inline const std::string paymentAddress = "PaymentAddressTableViewCell";
    static inline const std::string deliverypaymentAddress = "CourierItemTableViewCell";
    static inline const std::string scheduledTime = "ScheduledTimeTableViewCell";
    static inline const std::string roundedCornerCell = "RoundedCornerCell";
    static inline const std::string addVoucher = "AddVoucherTableViewCell";
    static inline const std::string voucherApplied = "VoucherAppliedTableViewCell";
    static inline const std::string avlFields = "AVLFieldsCell";
};

/// Reuse identifier of the installment-plan tiles.
struct PaymentMethodCollectionCells {
    static inline const std::string installmentPlans = "InstallmentsCollectionViewCell";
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
    static inline const std::string partnerId = "105223";
};

/// The page at which the 3-D Secure step of a card charge ends.
struct PaymentInput {
    /// The same text as the raw value of `PaymentURLs::return3DURL`: the charge signature covers
    /// that copy and the 3-D Secure view watches for it, so both are taken from one place.
    static const std::string& returnURL();
};

} // namespace vorek
