/*
 * Turns a list of addresses into table rows and wraps those rows in a single section. The rows are
 * written to the view model's rowViewModels and sections() reads them back from there, so
 * buildViewModels has to run before the section shows a new list. Each row passes its edit and
 * delete taps on to the actions held by this builder.
 */
#include "sdk/address/AddressListController.hpp"

#include "sdk/address/cells/AddressDetailCellViewModel.hpp"
#include "sdk/address/cells/AddressDetailTableViewCell.hpp"

#include <algorithm>

namespace vorek {

AddressListController::AddressListController(std::shared_ptr<AddressViewModel> viewModel) : viewModel(std::move(viewModel)) {
    catalogue_.add<AddressDetailCellViewModel, AddressDetailTableViewCell>();
}

void AddressListController::buildViewModels(const AddressViewModel::Addresses& addressList) {
    auto sorted = addressList;
    // Only default against non-default is compared, and a null address or an unset flag counts as
    // not default. Stability keeps the incoming order within each group: A, B (default), C becomes
    // B, A, C.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a && a->isDefault.value_or(false)) && !(b && b->isDefault.value_or(false));
    });
    std::vector<std::shared_ptr<RowViewModel>> rows;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        auto row = std::make_shared<AddressDetailCellViewModel>(sorted[i], static_cast<int>(i));
        // The row holds a plain pointer to this builder, so the builder has to outlive any row
        // that can still be tapped.
        row->didSelectEditAddress = [this](const std::shared_ptr<AddressList>& address, int index) {
            if (editAddressAction) editAddressAction(address, index);
        };
        row->didSelectDeleteAddress = [this](const std::shared_ptr<AddressList>& address, int index) {
            if (deleteAddressAction) deleteAddressAction(address, index);
        };
        rows.push_back(row);
    }
    viewModel->rowViewModels.setValue(std::move(rows));
}

std::vector<std::shared_ptr<SectionViewModel>> AddressListController::sections() const {
    return {makeSection({.rowViewModels = viewModel->rowViewModels.value(), .isEnable = false})};
}

} // namespace vorek
