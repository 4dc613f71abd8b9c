#pragma once
// Shows a text-only row: its title in its colour and alignment, or its attributed title.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/TextOnlyCellViewModel.hpp"

namespace vorek {

class TextOnlyTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    TextOnlyTableViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> titleLabel;
    std::shared_ptr<TextOnlyCellViewModel> viewModel;

    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
