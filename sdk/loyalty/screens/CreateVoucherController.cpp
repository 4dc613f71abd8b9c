/*
 * Turns the loyalty view model's current offers into the two sections of the voucher table and
 * supplies the header of the second. buildViewModels writes a whole new section list each time, so
 * it can run again whenever the offers or the profile change. Taps travel the other way: the
 * grid's callback passes the chosen offer on to the controller's didClickCreateVoucher.
 */
#include "sdk/loyalty/screens/CreateVoucherController.hpp"

#include "sdk/core/Localized.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCellViewModel.hpp"
#include "sdk/loyalty/screens/ProgramVouchersTableViewCell.hpp"
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"
#include "sdk/loyalty/screens/TotalPointsTableViewCell.hpp"
#include "sdk/loyalty/screens/VoucherValuesHeader.hpp"

namespace vorek {

CreateVoucherController::CreateVoucherController(std::shared_ptr<LoyaltyViewModel> viewModel)
    : viewModel(std::move(viewModel)) {
    // Pairs each row view model type with the cell type that shows it. A new kind of row in
    // buildViewModels needs its pair here as well.
    catalogue_.add<TotalPointsCellViewModel, TotalPointsTableViewCell>();
    catalogue_.add<ProgramVouchersCellViewModel, ProgramVouchersTableViewCell>();
}

void CreateVoucherController::buildViewModels() {
    auto grid = std::make_shared<ProgramVouchersCellViewModel>(viewModel->programVouchers.value());
    // didClickCreateVoucher is read at the tap, not at the build, so the screen may set or replace
    // it after the sections exist. While it is unset, a tap does nothing.
    grid->didClickCreateVoucher = [this](ProgramVouchersModel offer) {
        if (auto callback = didClickCreateVoucher) callback(std::move(offer));
    };
    viewModel->sectionViewModels.setValue(
        {makeSection({.rowViewModels = {std::make_shared<TotalPointsCellViewModel>()},
                      .isEnable = false,
                      .sectionHeight = 0,
                      .sectionModel = std::nullopt,
                      .sectionType = SectionType::noText,
                      .themeStyle = nullptr,
                      .dimmed = std::nullopt}),
         makeSection({.rowViewModels = {grid},
                      .isEnable = true,
                      .sectionHeight = 100,
                      .sectionModel = getProgramVouchersSectionModel(),
                      .sectionType = SectionType::textOnly,
                      .themeStyle = nullptr,
                      .dimmed = std::nullopt})});
}

SectionModel CreateVoucherController::getProgramVouchersSectionModel() const {
    return SectionModel(Localized::getString("voucherValues"), std::nullopt, std::nullopt, nullptr);
}

std::shared_ptr<platform::View> CreateVoucherController::sectionView(const std::shared_ptr<SectionViewModel>& section) {
    // The point-total section is noText and so gets no header here; a null section is treated the
    // same way.
    if (!section || section->sectionType != SectionType::textOnly) return nullptr;
    auto view = VoucherValuesHeader::createView(section);
    if (auto header = std::dynamic_pointer_cast<VoucherValuesHeader>(view)) header->bottomConstraintLabelHeader = 10;
    return view;
}

} // namespace vorek
