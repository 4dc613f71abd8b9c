#pragma once
// The address chooser's card: title, name, mobile and address with their captions, and a select
// button that carries the selection mark and reports the row's address.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "sdk/address/cells/AddressCardBody.hpp"
#include "sdk/address/cells/NearbyAddressCellViewModel.hpp"

#include <memory>

namespace vorek {

class NearbyAddressDetailTableViewCell : public platform::TableViewCell, public CellConfigurable, public AddressCardBody {
public:
    NearbyAddressDetailTableViewCell();

    std::weak_ptr<platform::Button> selectAddressButton;
    std::shared_ptr<NearbyAddressCellViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void selectAddressButtonAction(const std::shared_ptr<platform::Object>& sender);
};

} // namespace vorek
