#pragma once
// The default-address row's cell: a title and an on/off image; each tap on the row's control
// flips the row's flag, shows the new mark in place and tells the row's callback.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/DefaultAddressCellViewModel.hpp"

#include <memory>

namespace vorek {

class DefaultAddressTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    DefaultAddressTableViewCell();

    std::weak_ptr<platform::ImageView> toggleImageView;
    std::weak_ptr<platform::Label> titleLabel;
    std::shared_ptr<DefaultAddressCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    /// The tap control's action: flips the flag, then shows and reports it.
    virtual void toggleDefaultAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    std::weak_ptr<platform::Button> toggleButton_;
};

} // namespace vorek
