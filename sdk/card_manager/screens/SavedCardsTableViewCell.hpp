#pragma once
// The saved-card cell: a card-shaped panel with the brand image, the customer's name, the masked
// number, the expiry and a remove button.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/card_manager/screens/SavedCardsCellViewModel.hpp"

#include <memory>

namespace vorek {

class SavedCardsTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    SavedCardsTableViewCell();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::ImageView> cardTypeImageView;
    /// Shows the launch customer's name.
    std::weak_ptr<platform::Label> expireInTitle;
    std::weak_ptr<platform::Label> cardNumberLabel;
    std::weak_ptr<platform::Label> expiresInLabel;
    std::shared_ptr<SavedCardsCellViewModel> viewModel;

    virtual void setupTheme();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void removeCardButtonAction(const std::shared_ptr<platform::Object>& sender);

    double preferredHeight() override { return 150; }

private:
    std::weak_ptr<platform::Button> removeButton_;
    bool wired_ = false;
};

} // namespace vorek
