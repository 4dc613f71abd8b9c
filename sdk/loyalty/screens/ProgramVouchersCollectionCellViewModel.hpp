#pragma once
// One voucher offer of the loyalty program as a tile of the create-voucher grid: what the voucher
// is worth, what it costs in points, and the buy button's tap, which reports the whole offer.
#include "sdk/loyalty/ProgramVouchersModel.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vorek {

class ProgramVouchersCollectionCellViewModel : public RowViewModel {
public:
    explicit ProgramVouchersCollectionCellViewModel(ProgramVouchersModel programVoucherItem)
        : programVouchersItem(std::move(programVoucherItem)) {}

    std::optional<ProgramVouchersModel> programVouchersItem;
    /// Set by the grid row; called with the offer when the tile's button is tapped.
    std::function<void(ProgramVouchersModel)> didClickCreateVoucher;

    virtual double discountValue() const;
    virtual std::int64_t loyaltyPointCost() const;
    /// The buy button's title.
    virtual std::string attributedString() const;
    virtual std::string pointsTitle() const;
    virtual std::string forPointsTitle() const;
    std::string cellIdentifier() const override;
    /// The configured currency, "EGP" when none is.
    virtual std::string currency() const;
    virtual double cashAmount() const;
    /// Calls `didClickCreateVoucher` with the offer, when both are there.
    virtual void createVoucherTapped();
    virtual std::string discountType() const;
    virtual std::optional<std::string> giftType() const;
    /// "50.0 EGP" for a purchase voucher or a fixed discount, "10.0% OFF" for a percentage, else empty.
    virtual std::string discountAmountLabelText() const;
    /// "<forPoints> 500 <Points>".
    virtual std::string pointsText() const;
    std::string rowDescription() const override;
};

} // namespace vorek
