#pragma once
// A voucher offer's tile: a rounded card with the value, the points cost and the buy button.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/CollectionViewCell.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCollectionCellViewModel.hpp"

#include <memory>
#include <optional>

namespace vorek {

class ProgramVouchersCollectionViewCell : public platform::CollectionViewCell, public CellConfigurable {
public:
    ProgramVouchersCollectionViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> cashAmountLabel;
    std::weak_ptr<platform::Button> createVoucherBtn;
    std::weak_ptr<platform::Label> loyaltyPointCostLabel;
    /// The run's style, copied when the tile is made.
    std::optional<Style> style;
    std::shared_ptr<ProgramVouchersCollectionCellViewModel> programVoucherItem;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void createVoucherButtonAction(const std::shared_ptr<platform::Object>& sender);
};

} // namespace vorek
