#pragma once
// A plan tile of the installment strips: duration, amount and interest in a bordered box whose
// border marks the chosen plan. A tap on the tile hands its plan to its row. One cell shows bank
// plans or ValU tenures, whichever tile model it is given.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/checkout/cells/InstallmentsCollectionCellViewModel.hpp"
#include "sdk/checkout/cells/ValUInstallmentCellViewModel.hpp"

#include <memory>

namespace vorek {

class InstallmentsCollectionViewCell : public platform::CollectionViewCell, public CellConfigurable {
public:
    InstallmentsCollectionViewCell();

    /// The bordered box.
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> durationLabel;
    std::weak_ptr<platform::Label> priceLabel;
    std::weak_ptr<platform::Label> interestLabel;
    std::shared_ptr<InstallmentsCollectionCellViewModel> viewModel;
    std::shared_ptr<ValUInstallmentCellViewModel> valUInstallmentsViewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The tile's tap: chooses its plan.
    virtual void didSelectPlan(const std::shared_ptr<platform::Object>& sender);

private:
    std::weak_ptr<platform::Button> tapTarget_;
};

} // namespace vorek
