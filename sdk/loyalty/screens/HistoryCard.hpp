#pragma once
// What the points and voucher history cells share: a rounded, shadowed card of labels with a
// spinner that turns while the row's page is loading.
#include "platform/uikit/ActivityIndicatorView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/ui_base/DesignableView.hpp"

#include <initializer_list>
#include <memory>
#include <string>

namespace vorek::historycard {

/// A one-line label at (x, y) on `parent`.
std::shared_ptr<platform::Label> addLabel(platform::View& parent, double x, double y, double width);
/// The loading spinner at (x, y) on `card`.
std::shared_ptr<platform::ActivityIndicatorView> addSpinner(platform::View& card, double x, double y);
/// The card's corners and shadow; the spinner hides while stopped. Called from the cell's
/// awakeFromNib.
void style(platform::TableViewCell& cell, const std::weak_ptr<DesignableView>& card,
           const std::weak_ptr<platform::ActivityIndicatorView>& spinner);
/// Sets a label's text while the label is there.
void setText(const std::weak_ptr<platform::Label>& label, const std::string& text);
/// Empties every label's text (the placeholder row).
void clearTexts(std::initializer_list<std::weak_ptr<platform::Label>> labels);

} // namespace vorek::historycard
