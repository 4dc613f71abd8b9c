/*
 * Words the discount of an applied voucher. The row's description quotes the same text the cell
 * puts in its label, so the two agree.
 */
#include "sdk/checkout/cells/VoucherAppliedCellViewModel.hpp"

#include "sdk/checkout/cells/CellTexts.hpp"
#include "sdk/checkout/cells/RowText.hpp"

namespace vorek {

std::string VoucherAppliedCellViewModel::voucherAppliedLabelText() const {
    return "Voucher applied with " + defaultDecimalText(voucherValue.value_or(0.0)) + " OFF";
}

std::string VoucherAppliedCellViewModel::rowDescription() const {
    return rowtext::quoted("text", voucherAppliedLabelText());
}

} // namespace vorek
