/*
 * Turns the checkout's enumerators and named constants into the exact texts and numbers that the
 * rest of the checkout reads. The rawValue overloads map an enumerator to its text or number. The
 * string constants are ordinary namespace-level objects built at start-up, so an initialiser in
 * another source file may run before they exist. The return address is instead built on first use
 * and has no such limit.
 */
#include "sdk/checkout/CheckoutConstants.hpp"

#include "sdk/core/Constants.hpp"

namespace vorek {

std::string rawValue(PaymentMethodsView value) {
    switch (value) {
    case PaymentMethodsView::choosePaymentMethodHeader: return "ChoosePaymentMethodHeader";
    case PaymentMethodsView::redeemPointsHeader: return "HeaderRedeemPoints";
    case PaymentMethodsView::addVoucherHeader: return "AddVoucherHeader";
    }
    // Reached when the value matches no enumerator, for example after a cast from an integer; the
    // result is then an empty text.
    return {};
}

// Gives 1 for open and 0 for close, the same numbers as the enumerators' own positions.
int rawValue(RedeemPointsState value) { return value == RedeemPointsState::open ? 1 : 0; }

std::string rawValue(PaymentAPIKeys) { return "merchantAccNo"; }

const std::string& PaymentInput::returnURL() {
    // Built once, on the first call, so it can be read even while other static objects are still
    // being initialised. The returned reference stays valid afterwards.
    static const std::string text = rawValue(PaymentURLs::return3DURL);
    return text;
}

// Defined here once: an inline definition would be constructed again in every
// translation unit that reads it.
const std::string PaymentMethodTableCells::redeeemPoints = "PointsToRedeemTableViewCell";
const std::string PaymentMethodTableCells::paymentMethod = "PaymentMethodTableViewCell";
const std::string PaymentMethodTableCells::paymentBreakUp = "PaymentBreakUpTableViewCell";
const std::string PaymentMethodTableCells::confirmPayment = "ConfirmPaymentTableViewCell";
const std::string PaymentMethodTableCells::cardList = "CardListTableViewCell";
const std::string PaymentMethodTableCells::textOnly = "TextOnlyTableViewCell";
const std::string PaymentMethodTableCells::orderNumber = "OrderNumberTableViewCell";
const std::string PaymentMethodTableCells::walletPaymentOptions = "WalletPaymentOptionsTableViewCell";
const std::string PaymentMethodTableCells::qrCode = "QRCodeTableViewCell";
const std::string PaymentMethodTableCells::availbalePaymentMethods = "AvailablePaymentMethodsTableViewCell";
const std::string PaymentMethodTableCells::installmentPlans = "InstallmentsTableViewCell";
const std::string PaymentMethodTableCells::valUInstallments = "valUInstallmentsTableViewCell";
const std::string PaymentMethodTableCells::creditCard = "CreditCardTableViewCell";
const std::string PaymentMethodTableCells::paymentAddress = "PaymentAddressTableViewCell";
// The member's name and the cell's class name differ here, so search for the text as well when
// renaming either.
const std::string PaymentMethodTableCells::deliverypaymentAddress = "CourierItemTableViewCell";
const std::string PaymentMethodTableCells::scheduledTime = "ScheduledTimeTableViewCell";
const std::string PaymentMethodTableCells::roundedCornerCell = "RoundedCornerCell";
const std::string PaymentMethodTableCells::addVoucher = "AddVoucherTableViewCell";
const std::string PaymentMethodTableCells::voucherApplied = "VoucherAppliedTableViewCell";
const std::string PaymentMethodTableCells::avlFields = "AVLFieldsCell";
// Names the tile inside the installments row; the row's own table cell has a separate text in
// PaymentMethodTableCells.
const std::string PaymentMethodCollectionCells::installmentPlans = "InstallmentsCollectionViewCell";
const std::string PromoCode::partnerId = "105223";

} // namespace vorek
