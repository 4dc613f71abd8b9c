#pragma once
// Shows a break-up line: the title on the left, the amount or text on the right, white on the
// run's primary colour.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/PaymentBreakupCellViewModel.hpp"

namespace vorek {

class PaymentBreakUpTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    PaymentBreakUpTableViewCell();

    std::weak_ptr<platform::View> baseView;

    void awakeFromNib() override;
    virtual void setupTheme();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

private:
    std::weak_ptr<platform::Label> labelPaymentType;
    std::weak_ptr<platform::Label> labelAmount;
};

} // namespace vorek
