#pragma once
// The voucher-history cell: a card with the voucher's number, its state on a coloured badge, its
// value and creation date; a placeholder (blank texts, no badge, a spinning indicator) until its
// voucher arrives.
#include "platform/uikit/ActivityIndicatorView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/DesignableView.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>

namespace vorek {

class VouchersTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    VouchersTableViewCell();

    std::weak_ptr<platform::Label> statusLabel;
    std::weak_ptr<platform::Label> voucherValueLabelTitle;
    std::weak_ptr<platform::Label> voucherValueLabelValue;
    std::weak_ptr<platform::Label> createdOnTitleLabel;
    std::weak_ptr<platform::Label> createdOnValueLabel;
    std::weak_ptr<platform::Label> voucherCodeValueLabel;
    std::weak_ptr<DesignableView> statusView;
    std::weak_ptr<platform::ActivityIndicatorView> activityIndicator;
    std::weak_ptr<DesignableView> baseView;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    double preferredHeight() override { return 130; }

private:
    void clearAllFields();
};

} // namespace vorek
