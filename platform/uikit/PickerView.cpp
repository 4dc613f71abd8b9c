/*
 * Answers questions about the wheel by asking the data source and delegate anew each time. The
 * only state used here is the selected rows, stored as given and brought into range when read.
 * Programmatic selection stays silent, while spin() also tells the delegate.
 */
#include "platform/uikit/PickerView.hpp"

#include "platform/uikit/Label.hpp"

#include <algorithm>

namespace platform {

int PickerView::numberOfComponents() {
    auto d = dataSource();
    return d ? std::max(0, d->numberOfComponents(*this)) : 0;
}

int PickerView::numberOfRows(int component) {
    auto d = dataSource();
    if (!d || component < 0 || component >= numberOfComponents()) return 0;
    return std::max(0, d->numberOfRows(*this, component));
}

void PickerView::selectRow(int row, int component, bool) {
    if (component < 0) return;
    // Components skipped over start at row 0: selecting in component 2 first makes three entries.
    if (selected_.size() <= static_cast<std::size_t>(component)) selected_.resize(component + 1, 0);
    selected_[component] = row;
}

int PickerView::selectedRow(int component) {
    int rows = numberOfRows(component);
    if (rows == 0) return -1;
    int row = static_cast<std::size_t>(component) < selected_.size() ? selected_[component] : 0;
    // The row count may have shrunk since the selection: a stored 7 with 3 rows reads as 2.
    return std::clamp(row, 0, rows - 1);
}

std::optional<std::string> PickerView::displayedText(int row, int component) {
    auto d = delegate();
    if (!d) return std::nullopt;
    if (auto v = d->viewForRow(*this, row, component, nullptr)) {
        if (auto label = std::dynamic_pointer_cast<Label>(v)) return label->text();
        // A view that is not a label hides the title too, so there is no fallback.
        return std::nullopt;
    }
    return d->titleForRow(*this, row, component);
}

void PickerView::spin(int row, int component) {
    if (row < 0 || row >= numberOfRows(component)) return;
    selectRow(row, component, true);
    if (auto d = delegate()) d->didSelectRow(*this, row, component);
}

} // namespace platform
