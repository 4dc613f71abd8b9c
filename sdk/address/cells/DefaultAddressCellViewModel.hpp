#pragma once
// The address form's default-address row: a title beside an on/off mark that the customer taps
// to make the address the default one. The row holds the flag; the form reads it when it saves.
#include "platform/uikit/Image.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class DefaultAddressCellViewModel : public RowViewModel {
public:
    DefaultAddressCellViewModel(std::optional<std::string> title, bool isDefaultAddress);

    std::optional<std::string> title;
    bool isDefaultAddress = false;
    /// Told the flag after each tap.
    std::function<void(bool)> didSelectDefaultAddress;

    std::string cellIdentifier() const override;
    /// The bundle image "selected_card" when the flag is on, "unselected_card" when off.
    virtual std::shared_ptr<platform::Image> cellImage() const;
    /// Reports the current flag to `didSelectDefaultAddress`, without changing it.
    virtual void toggleDefaultAddressAction();
    std::string rowDescription() const override;
};

} // namespace vorek
