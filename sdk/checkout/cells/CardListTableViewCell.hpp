#pragma once
// Shows one saved card of the chooser: "xxxx-" and its last four digits, its brand image, the
// selection mark and the expiry text; a button over the row hands the card to the chooser.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/CardListCellViewModel.hpp"

namespace vorek {

class CardListTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    CardListTableViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::ImageView> cardTypeImageView;
    std::weak_ptr<platform::ImageView> selectCardImageView;
    std::weak_ptr<platform::Label> cardNumberLabel;
    std::weak_ptr<platform::Label> expiresInLabel;
    std::shared_ptr<CardListCellViewModel> viewModel;
    std::weak_ptr<platform::Label> cardOwnerName;

    void awakeFromNib() override;
    virtual void setupTheme();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The covering button's action.
    virtual void selectCardButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    std::weak_ptr<platform::Button> select_;
};

} // namespace vorek
