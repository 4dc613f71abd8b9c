#pragma once
// The history tabs cell: the points and vouchers tabs on a bar over an inner, self-sizing table
// of history rows (points or voucher cells by the row's mode).
#include "platform/uikit/Button.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/loyalty/screens/MainHistoryTableViewCellViewModel.hpp"
#include "sdk/ui_base/IntrinsicTableView.hpp"

#include <memory>

namespace vorek {

class MainHistoryTableViewCell : public platform::TableViewCell,
                                 public CellConfigurable,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
public:
    MainHistoryTableViewCell();

    std::weak_ptr<platform::View> buttonsBaseView;
    std::weak_ptr<IntrinsicTableView> historyTableView;
    std::weak_ptr<platform::Button> pointsHistoryTabButton;
    std::weak_ptr<platform::Button> vouchersHistoryTabButton;
    std::shared_ptr<MainHistoryTableViewCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void initBinding() {}
    /// The tabs' look by the row's mode, then the inner rows.
    virtual void setupView();
    /// Tag 1 selects the points tab, any other the vouchers tab; the row's rows stay.
    virtual void selectTabAction(const std::shared_ptr<platform::Object>& sender);

    int numberOfRows(platform::TableView&, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath indexPath) override;
    void didSelectRow(platform::TableView& table, platform::IndexPath indexPath) override;
    double preferredHeight() override;
};

} // namespace vorek
