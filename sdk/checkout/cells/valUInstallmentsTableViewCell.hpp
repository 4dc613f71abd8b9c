#pragma once
// The ValU plans row's cell: the strip of tenure tiles.
#include "sdk/checkout/cells/InstallmentStripTableViewCell.hpp"
#include "sdk/checkout/cells/valUInstallmentsCellViewModel.hpp"

namespace vorek {

class valUInstallmentsTableViewCell : public InstallmentStripTableViewCell {
public:
    valUInstallmentsTableViewCell() : InstallmentStripTableViewCell(150) {}

    std::shared_ptr<valUInstallmentsCellViewModel> viewModel;

    /// Binds the row, observes its tiles (the strip reloads with what it has now), then has the
    /// row make its tiles afresh, which reach the strip at the next turn of the main queue.
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void setupBindings();

protected:
    Observable<Tiles>* tiles() override { return viewModel ? &viewModel->rowViewModels : nullptr; }
};

} // namespace vorek
