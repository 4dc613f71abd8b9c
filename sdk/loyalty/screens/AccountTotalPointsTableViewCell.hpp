/*
 * Declares a table cell that takes its data through CellConfigurable: setup receives the row view
 * model by its base type, while the cell has a field for the points-specific one.
 */
#pragma once
// The account point-total cell: title, balance, money value, a description and the
// create-voucher button on a rounded card.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/loyalty/screens/AccountTotalPointsCellViewModel.hpp"

#include <memory>

namespace vorek {

class AccountTotalPointsTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    AccountTotalPointsTableViewCell();

    // These references don't keep the subviews alive; the view tree does. Lock each one before
    // use, since it is empty until it is set and again once its view is gone.
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> labelEquals;
    std::weak_ptr<platform::Label> labelAmount;
    std::weak_ptr<platform::Label> labelPointTotal;
    std::weak_ptr<platform::Label> labelPoint;
    std::weak_ptr<platform::ImageView> badge;
    std::weak_ptr<platform::Label> labelUsePoints;
    std::weak_ptr<platform::Button> createVoucherButton;
    std::shared_ptr<AccountTotalPointsCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void createVoucherButtonAction(const std::shared_ptr<platform::Object>& sender);
    // The height is 200 whatever the description's length, so a taller layout needs this number
    // changed too.
    double preferredHeight() override { return 200; }
};

} // namespace vorek
