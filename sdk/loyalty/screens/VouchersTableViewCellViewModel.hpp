#pragma once
// One row of the voucher history: the voucher's number, its state on a coloured badge, its value
// and its creation date. A row without its voucher (its page has not arrived yet) is a
// placeholder. Every text, colour and image is computed on each read.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Image.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"
#include "sdk/loyalty/HistoryItemProtocol.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class VouchersTableViewCellViewModel : public RowViewModel {
public:
    /// Keeps the entry when it is a voucher; any other history record gives a placeholder.
    explicit VouchersTableViewCellViewModel(const HistoryItemProtocol* historyVouchersItem = nullptr);
    explicit VouchersTableViewCellViewModel(std::optional<Vouchers> historyVouchersItem)
        : historyVouchersItem(std::move(historyVouchersItem)) {}

    std::optional<Vouchers> historyVouchersItem;

    /// The coupon id in decimal digits ("0" without one).
    virtual std::string voucherId() const;
    virtual std::string voucherCodeTitle() const;
    virtual std::string voucherCodeValue() const;
    virtual std::shared_ptr<platform::Image> statusImage() const;
    virtual platform::Color statusColor() const;
    /// The state from the server's text, compared in lower case; none for an unknown text.
    virtual std::optional<VoucherStatus> status() const;
    virtual std::string statusString() const;
    /// The expiry day, "dd MM yyyy".
    virtual std::string couponExpiryDateString() const;
    virtual std::string voucherValueTitle() const;
    virtual std::optional<DiscountType> discountType() const;
    /// "10.0%" for a percentage, else "50.0 EGP".
    virtual std::string voucherValueValue() const;
    virtual std::string createdOnTitle() const;
    virtual std::string createdOnValue() const;
    virtual std::string redeemedOnTitle() const { return {}; }
    virtual std::string redeemedOnValue() const { return {}; }
    virtual std::string branchTitle() const { return {}; }
    virtual std::string branchValue() const { return {}; }
    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
