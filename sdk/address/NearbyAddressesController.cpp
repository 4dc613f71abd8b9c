/*
 * Turns the view model's saved addresses into the chooser's two table sections and builds the
 * header view of each. buildViewModels reads the addresses and the current selection and publishes
 * both sections through `sectionViewModels`; taps on a row or on the add-address header come back
 * through callbacks looked up at the moment of the tap. A row is handed the selection when it is
 * made, so a new choice needs another build to show. The controller must be owned by a shared_ptr
 * before rows or headers are built, otherwise their weak references are empty and taps do nothing.
 */
#include "sdk/address/NearbyAddressesController.hpp"

#include "sdk/address/cells/HeaderAddAddressView.hpp"
#include "sdk/address/cells/NearbyAddressCellViewModel.hpp"
#include "sdk/address/cells/NearbyAddressDetailTableViewCell.hpp"
#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"
#include "sdk/core/Localized.hpp"

#include <algorithm>

namespace vorek {

NearbyAddressesController::NearbyAddressesController(std::shared_ptr<NearbyAddressesViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    catalogue_.add<NearbyAddressCellViewModel, NearbyAddressDetailTableViewCell>();
}

std::shared_ptr<FetchLocationViewModel> NearbyAddressesController::locationViewModel() {
    if (!locationViewModel_) locationViewModel_ = std::make_shared<FetchLocationViewModel>();
    return locationViewModel_;
}

void NearbyAddressesController::getCurrentLocation() { locationViewModel()->getUserCurrentLocation(); }

SectionModel NearbyAddressesController::getSavedAddressSectionModel() const {
    return SectionModel(Localized::getString("saved_address_in_same_area"), std::nullopt, std::nullopt, nullptr);
}

SectionModel NearbyAddressesController::getaddNewAddressSectionModel() const {
    return SectionModel(Localized::getString("add_address"), std::nullopt, std::nullopt, nullptr);
}

std::vector<std::shared_ptr<RowViewModel>> NearbyAddressesController::getSavedAddressList(
    const NearbyAddressesViewModel::Addresses& addressList) {
    // Sorts a copy, so the view model's own list keeps the order it was loaded in.
    auto sorted = addressList;
    // Only default against non-default counts, and the stable sort keeps the order within each
    // group: A, B (default), C becomes B, A, C. A null entry or an unset flag ranks as not
    // default.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a && a->isDefault.value_or(false)) && !(b && b->isDefault.value_or(false));
    });
    std::vector<std::shared_ptr<RowViewModel>> rows;
    // The rows end up in the view model this controller owns, so a strong reference in their
    // callbacks would form a cycle and keep them all alive.
    std::weak_ptr<NearbyAddressesController> weak = weak_from_this();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The index is the position after sorting, not the one in `addressList`.
        auto row = std::make_shared<NearbyAddressCellViewModel>(sorted[i], static_cast<int>(i), viewModel->selectedAddress);
        row->didSelectAddress = [weak](std::shared_ptr<AddressList> address) {
            auto self = weak.lock();
            if (self && self->didSelectAddress) self->didSelectAddress(std::move(address));
        };
        rows.push_back(row);
    }
    return rows;
}

void NearbyAddressesController::buildViewModels() {
    auto saved = makeSection({.rowViewModels = getSavedAddressList(viewModel->addresses.value()),
                              .isEnable = true,
                              .sectionHeight = 60,
                              .sectionModel = getSavedAddressSectionModel(),
                              .sectionType = SectionType::textOnly});
    auto add = makeSection({.rowViewModels = {},
                            .isEnable = true,
                            .sectionHeight = 60,
                            .sectionModel = getaddNewAddressSectionModel(),
                            .sectionType = SectionType::addAddress});
    // Both sections go out in one assignment, so an observer never sees the saved addresses
    // without the add-address section.
    viewModel->sectionViewModels.setValue({saved, add});
}

std::shared_ptr<platform::View> NearbyAddressesController::sectionView(const std::shared_ptr<SectionViewModel>& section) {
    // A null, disabled or untyped section gets no header view.
    if (!section || !section->isEnable || !section->sectionType) return nullptr;
    if (*section->sectionType == SectionType::textOnly) {
        auto view = ChoosePaymentMethodHeader::createView(section);
        if (auto header = std::dynamic_pointer_cast<ChoosePaymentMethodHeader>(view)) header->bottomConstraintLabelHeader = 20;
        return view;
    }
    if (*section->sectionType != SectionType::addAddress) return nullptr;
    auto view = HeaderAddAddressView::createView(section);
    if (auto header = std::dynamic_pointer_cast<HeaderAddAddressView>(view)) {
        std::weak_ptr<NearbyAddressesController> weak = weak_from_this();
        header->didSelectHeader = [weak] {
            auto self = weak.lock();
            if (self && self->addAddressAction) self->addAddressAction();
        };
    }
    return view;
}

} // namespace vorek
