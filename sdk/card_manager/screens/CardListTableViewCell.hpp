#pragma once
// The card chooser's row: brand image, masked number, expiry text and the selection mark, under a
// button that covers the row and reports the tap.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/card_manager/screens/CardListCellViewModel.hpp"

#include <memory>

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

    virtual void setupTheme();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void selectCardButtonAction(const std::shared_ptr<platform::Object>& sender);

    double preferredHeight() override { return 72; }

private:
    std::weak_ptr<platform::Button> selectButton_;
    bool wired_ = false;
};

} // namespace vorek
