#pragma once
// Shows the scheduled delivery time under its heading; both blank without a date.
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/checkout/cells/ScheduledTimeCellViewModel.hpp"

namespace vorek {

class ScheduledTimeTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    ScheduledTimeTableViewCell();

    std::weak_ptr<platform::Label> scheduledTime;
    std::weak_ptr<platform::Label> headerTitle;

    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
};

} // namespace vorek
