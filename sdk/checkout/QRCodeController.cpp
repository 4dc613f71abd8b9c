/*
 * Builds the QR screen's table from the view model: a QR section first, then a wallet chooser if
 * any app is installed. Each build makes new rows from the current response and selection, so
 * buildViewModels must run again after either changes. Taps on the chooser travel back through
 * didSelectAvailablePaymentMehod.
 */
#include "sdk/checkout/QRCodeController.hpp"

#include "sdk/checkout/cells/AvailablePaymentMethodsCellViewModel.hpp"
#include "sdk/checkout/cells/AvailablePaymentMethodsTableViewCell.hpp"
#include "sdk/checkout/cells/QRCodeCellViewModel.hpp"
#include "sdk/checkout/cells/QRCodeTableViewCell.hpp"
#include "sdk/core/Localized.hpp"

namespace vorek {
namespace {

std::shared_ptr<SectionViewModel> singleRowSection(std::shared_ptr<RowViewModel> row) {
    return makeSection({.rowViewModels = {std::move(row)},
                        .isEnable = false,
                        .sectionHeight = 0,
                        .sectionModel = std::nullopt,
                        .sectionType = std::nullopt,
                        .themeStyle = nullptr,
                        .dimmed = std::nullopt});
}

} // namespace

QRCodeController::QRCodeController(std::shared_ptr<QRCodeViewModel> viewModel) : viewModel(std::move(viewModel)) {
    catalogue_.add<QRCodeCellViewModel, QRCodeTableViewCell>();
    catalogue_.add<AvailablePaymentMethodsCellViewModel, AvailablePaymentMethodsTableViewCell>();
}

void QRCodeController::buildViewModels() {
    QRCodeViewModel::Sections sections{getQRCodeSectionVM()};
    // With no installed app the chooser is left out altogether, and the table has one section.
    if (!viewModel->installedApps.value().empty()) sections.push_back(getAvailablePaymentMethodsSectionVM());
    viewModel->sectionViewModels.setValue(std::move(sections));
}

std::shared_ptr<SectionViewModel> QRCodeController::getQRCodeSectionVM() {
    const auto& response = viewModel->paymentChargeResponse;
    // Without a response, or without a walletQr in it, the row is still made and holds no code.
    auto row = std::make_shared<QRCodeCellViewModel>(response ? response->walletQr : std::nullopt,
                                                     Localized::getString("scan_qr_code_to_pay"));
    return singleRowSection(row);
}

std::shared_ptr<SectionViewModel> QRCodeController::getAvailablePaymentMethodsSectionVM() {
    const auto& selected = viewModel->selectedApp;
    auto row = std::make_shared<AvailablePaymentMethodsCellViewModel>(
        Localized::getString("payment_method"), Localized::getString("choose"), selected ? selected->name : std::nullopt);
    // The builder's callback as it is at the time of the tap.
    row->didSelectAvailablePaymentMehod = [weak = weak_from_this()] {
        // The controller holds the view model, whose sections hold this row; a strong pointer here
        // would close that circle and keep them all alive. A tap after the controller is gone does
        // nothing.
        auto self = weak.lock();
        if (self && self->didSelectAvailablePaymentMehod) self->didSelectAvailablePaymentMehod();
    };
    return singleRowSection(row);
}

} // namespace vorek
