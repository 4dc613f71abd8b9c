#pragma once
// A point-total row with a create-voucher button, for a screen that hosts it among its rows: the
// cached profile's loyalty balance and its money value, read anew on every access.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class AccountTotalPointsCellViewModel : public RowViewModel {
public:
    AccountTotalPointsCellViewModel() = default;

    virtual std::optional<double> totalPoints() const;
    virtual std::optional<std::string> monetaryValue() const;
    /// The configured currency, "EGP" when none is.
    virtual std::string currency() const;
    /// What the create-voucher button does; set by the hosting screen.
    std::function<void()> goToCreateVoucher;
    std::string cellIdentifier() const override;
    /// Calls `goToCreateVoucher` when set.
    virtual void goToCreateVoucherTapped();
};

} // namespace vorek
