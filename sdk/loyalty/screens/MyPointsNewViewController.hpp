#pragma once
// The points screen, the scene "MyPointsViewController" of the "MyPoints" storyboard: the cash
// balance, the point total with its money value and the create-voucher button, and the points and
// voucher histories in two tabs. The history table is as long as the server's total; rows not
// loaded yet are placeholders, and the next page is asked for as they come near.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/loyalty/screens/LoyaltyViewModel.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>

namespace vorek {

class MyPointsNewViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::weak_ptr<platform::Label> cashBalanceTitle;
    virtual void backBtnAction(const std::shared_ptr<platform::Object>& sender);
    std::weak_ptr<platform::Label> mirtalsCashBalanceAmount;
    std::weak_ptr<platform::Label> totalPointsLabel;
    std::weak_ptr<platform::View> totalPointsBaseView;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::View> tableViewButtonsBaseView;
    std::weak_ptr<platform::Button> vouchersHistoryTabButton;
    std::weak_ptr<platform::Button> pointsHistoryTabButton;
    std::weak_ptr<platform::Button> pointsHistoryBtnAction;
    std::weak_ptr<platform::Label> pointsLabel;
    std::weak_ptr<platform::Label> headerDescriptionLabel;
    std::weak_ptr<platform::Label> userMonetaryValueLabel;
    std::weak_ptr<platform::Label> userTotalPointsLabel;
    std::weak_ptr<platform::Button> createVoucherButton;
    std::weak_ptr<platform::View> cashBalanceBaseView;

    virtual void createVoucherButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Tag 1 selects the points history, any other tag the voucher history.
    virtual void selectTabAction(const std::shared_ptr<platform::Object>& sender);
    /// The screen's view model, made on first use.
    virtual std::shared_ptr<LoyaltyViewModel> viewModel();
    virtual void setupTheme();
    virtual void setupCashBalanceHeader();
    virtual void setupTotalPointsHeader();
    virtual void setupTabButtons();
    virtual void addObservers();
    /// Presents the create-voucher screen.
    virtual void goToVoucher();

    void loadView() override;
    void viewDidLoad() override;

private:
    class TableSource;
    friend class TableSource;
    void setupTableView();
    void reloadTable();
    /// Marks `selected` as the active tab and `other` as the passive one.
    static void colourTabs(platform::Button& selected, platform::Button& other, bool tints);

    std::shared_ptr<LoyaltyViewModel> viewModel_;
    std::shared_ptr<TableSource> source_;
    /// True while the table reloads: the rows it then asks ahead for are not a scroll.
    bool reloading_ = false;
};

} // namespace vorek
