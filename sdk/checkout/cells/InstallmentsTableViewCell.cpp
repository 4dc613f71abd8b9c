/*
 * Binds the bank installment row to the strip and has the row build its tiles.
 */
#include "sdk/checkout/cells/InstallmentsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::InstallmentsTableViewCell)

namespace vorek {

void InstallmentsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<InstallmentsCellViewModel>(row);
    if (!model) return;
    // The model is stored before the binding because setupBindings and tiles() both read it.
    viewModel = model;
    setupBindings();
    model->buildViewModel();
}

void InstallmentsTableViewCell::setupBindings() {
    if (viewModel) observe(viewModel->rowViewModels);
}

} // namespace vorek
