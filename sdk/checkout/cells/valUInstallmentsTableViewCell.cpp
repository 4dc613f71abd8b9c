/*
 * Binds a plans row to the tile strip; a row of another kind is ignored, and the bindings come
 * before the build so the strip is already observing.
 */
#include "sdk/checkout/cells/valUInstallmentsTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::valUInstallmentsTableViewCell)

namespace vorek {

void valUInstallmentsTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<valUInstallmentsCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    setupBindings();
    model->buildViewModel();
}

void valUInstallmentsTableViewCell::setupBindings() {
    if (viewModel) observe(viewModel->rowViewModels);
}

} // namespace vorek
