/*
 * Supplies the building blocks of the history cells: functions that add labels and spinners to a
 * card, style it, and change its texts. They keep no state, and those that take weak references
 * skip a view that is gone.
 */
#include "sdk/loyalty/screens/HistoryCard.hpp"

#include "sdk/ui_base/ViewExtensions.hpp"

namespace vorek::historycard {

// The parent keeps the label alive, so a caller may store the result weakly. The height is fixed
// at 22: a label at y = 40 ends at 62.
std::shared_ptr<platform::Label> addLabel(platform::View& parent, double x, double y, double width) {
    auto label = std::make_shared<platform::Label>(platform::Rect(x, y, width, 22));
    parent.addSubview(label);
    return label;
}

std::shared_ptr<platform::ActivityIndicatorView> addSpinner(platform::View& card, double x, double y) {
    auto spinner = std::make_shared<platform::ActivityIndicatorView>();
    spinner->setFrame(platform::Rect(x, y, 24, 24));
    card.addSubview(spinner);
    return spinner;
}

void style(platform::TableViewCell& cell, const std::weak_ptr<DesignableView>& card,
           const std::weak_ptr<platform::ActivityIndicatorView>& spinner) {
    if (auto view = card.lock()) {
        view->layer()->cornerRadius = 30;
        applyMirtalsShadow(*view);
    }
    // The shadow falls outside the card, and a clipping cell would cut it off at its edge.
    cell.setClipsToBounds(false);
    if (auto indicator = spinner.lock()) indicator->setHidesWhenStopped(true);
}

void setText(const std::weak_ptr<platform::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->setText(text);
}

void clearTexts(std::initializer_list<std::weak_ptr<platform::Label>> labels) {
    for (const auto& label : labels) setText(label, std::string());
}

} // namespace vorek::historycard
