#pragma once
// The voucher entry row: a code field and a validate button; dimmed while the chosen payment
// method takes no voucher.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class AddVoucherCellViewModel : public RowViewModel {
public:
    explicit AddVoucherCellViewModel(bool dimmed) : dimmed(dimmed) {}

    /// Receives the code as typed.
    std::function<void(const std::string&)> validateCouponButtonAction;
    /// Shown faded and closed to input.
    std::optional<bool> dimmed;

    std::string cellIdentifier() const override { return "AddVoucherTableViewCell"; }
    std::string rowDescription() const override { return dimmed.value_or(false) ? "dimmed=true" : "dimmed=false"; }
};

} // namespace vorek
