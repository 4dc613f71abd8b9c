#pragma once
// The header of the address chooser's add-address section: an underlined title in the host's
// primary colour on white, an image and a button whose tap runs `didSelectHeader`.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace vorek {

class HeaderAddAddressView : public platform::View, public SectionHeaderView<HeaderAddAddressView> {
public:
    HeaderAddAddressView();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::ImageView> imageViewAddAddress;
    std::weak_ptr<platform::Button> addAddressButton;
    std::shared_ptr<SectionViewModel> viewModel;
    /// Set by the owner after the header is made; called on each tap of the button.
    std::function<void()> didSelectHeader;
    /// The run's branding when the header was made; gives the title its colour.
    std::optional<Style> style;

    void awakeFromNib() override;
    /// Shows the section's title, underlined.
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override;
    virtual void addAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
};

} // namespace vorek
