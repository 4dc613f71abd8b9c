#pragma once
// A row holding both history tabs over a list of history rows, for a screen that shows the
// histories inside its own table. The rows and mode change only through `update`, and show at
// the cell's next set-up.
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class MainHistoryTableViewCellViewModel : public RowViewModel {
public:
    MainHistoryTableViewCellViewModel(std::optional<std::vector<std::shared_ptr<RowViewModel>>> with, HistoryMode mode)
        : historyItems(with.value_or(std::vector<std::shared_ptr<RowViewModel>>{})), historyMode(mode) {}

    std::vector<std::shared_ptr<RowViewModel>> historyItems;
    HistoryMode historyMode;
    /// The tag of the tab pressed last (1: points).
    Observable<std::int64_t> selectedTabTag{1};

    /// Replaces the rows and the mode; a cell already showing the row is not redrawn.
    virtual void update(std::vector<std::shared_ptr<RowViewModel>> with, HistoryMode mode) {
        historyItems = std::move(with);
        historyMode = mode;
    }
    std::string cellIdentifier() const override;
};

} // namespace vorek
