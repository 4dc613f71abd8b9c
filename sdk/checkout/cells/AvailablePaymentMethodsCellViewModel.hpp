#pragma once
// The QR screen's wallet-app chooser: a title and the chosen app or a placeholder; a tap asks
// the screen for its list of installed wallet apps.
#include "platform/uikit/Color.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class AvailablePaymentMethodsCellViewModel : public RowViewModel {
public:
    AvailablePaymentMethodsCellViewModel(std::optional<std::string> title, std::optional<std::string> placeholder,
                                         std::optional<std::string> selectedValue)
        : title(std::move(title)), placeholder(std::move(placeholder)), selectedValue(std::move(selectedValue)) {}

    /// Called when the customer taps the row's select button.
    std::function<void()> didSelectAvailablePaymentMehod;
    std::optional<std::string> title;
    std::optional<std::string> placeholder;
    std::optional<std::string> selectedValue;

    /// Black for a chosen app, the intermediate text colour for the placeholder.
    virtual platform::Color selectedValueTitleColor() const;
    /// The chosen app, or the placeholder (empty when that is absent too).
    virtual std::string selectedValueTitle() const;

    std::string cellIdentifier() const override { return "AvailablePaymentMethodsTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
