#pragma once
// The bank installment plans row's cell: the strip of the full-amount tile and the plan tiles.
#include "sdk/checkout/cells/InstallmentStripTableViewCell.hpp"
#include "sdk/checkout/cells/InstallmentsCellViewModel.hpp"

namespace vorek {

class InstallmentsTableViewCell : public InstallmentStripTableViewCell {
public:
    InstallmentsTableViewCell() : InstallmentStripTableViewCell(160) {}

    std::shared_ptr<InstallmentsCellViewModel> viewModel;

    /// Binds the row, observes its tiles (the strip reloads with what it has now), then has the
    /// row make its tiles afresh, which reach the strip at the next turn of the main queue.
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;
    virtual void setupBindings();

protected:
    Observable<Tiles>* tiles() override { return viewModel ? &viewModel->rowViewModels : nullptr; }
};

} // namespace vorek
