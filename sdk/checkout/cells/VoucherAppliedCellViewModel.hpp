#pragma once
// The applied voucher: how much it takes off, with a button that removes it.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class VoucherAppliedCellViewModel : public RowViewModel {
public:
    explicit VoucherAppliedCellViewModel(std::optional<double> voucherValue) : voucherValue(voucherValue) {}

    std::function<void()> removeVoucherButtonAction;
    std::optional<double> voucherValue;

    /// "Voucher applied with 50.0 OFF" (absent counts as 0).
    virtual std::string voucherAppliedLabelText() const;

    std::string cellIdentifier() const override { return "VoucherAppliedTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
