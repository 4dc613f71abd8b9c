#pragma once
// The saved-address card: title, name, mobile and address with their captions, an underlined
// edit caption and a remove control. Edit and remove report the address with the cell's `index`,
// which the list sets to the row number before each set-up.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/AddressCardBody.hpp"
#include "sdk/address/cells/AddressDetailCellViewModel.hpp"

#include <memory>

namespace vorek {

class AddressDetailTableViewCell : public platform::TableViewCell, public CellConfigurable, public AddressCardBody {
public:
    AddressDetailTableViewCell();

    std::weak_ptr<platform::View> divider;
    std::weak_ptr<platform::Label> editAddressLabel;
    std::shared_ptr<AddressDetailCellViewModel> viewModel;
    /// The row's table position, reported with edit and remove; -1 until the table sets it.
    int index = -1;

    void awakeFromNib() override;
    /// The card's black soft shadow on the cell's own layer.
    virtual void applyShadowToViews();
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void editAddressButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void deleteAddressButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    static platform::AttributedString getAttributedText(const std::string& text, platform::Color color);

    std::weak_ptr<platform::Button> editButton_;
    std::weak_ptr<platform::Button> removeButton_;
};

} // namespace vorek
