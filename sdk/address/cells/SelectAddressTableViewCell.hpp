#pragma once
// The delivery-location pop-up's address line: a selection mark, the stored address text and the
// area and city, with a control over the line that reports the row.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/SelectAddressCellViewModel.hpp"

#include <memory>

namespace vorek {

class SelectAddressTableViewCell : public platform::TableViewCell, public CellConfigurable {
public:
    SelectAddressTableViewCell();

    std::weak_ptr<platform::ImageView> toggleImageView;
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::Label> streetLabel;
    std::shared_ptr<SelectAddressCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void selectAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    std::weak_ptr<platform::Button> selectButton_;
};

} // namespace vorek
