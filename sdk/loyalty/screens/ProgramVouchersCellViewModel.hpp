#pragma once
// The create-voucher screen's grid row: one tile per voucher offer, in the server's order, each
// tile's buy tap handed up to `didClickCreateVoucher`. The tiles are built when a cell is set up
// with the row.
#include "sdk/loyalty/ProgramVouchersModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class ProgramVouchersCellViewModel : public RowViewModel {
public:
    explicit ProgramVouchersCellViewModel(std::optional<std::vector<ProgramVouchersModel>> programVouchers)
        : programVouchers(std::move(programVouchers)) {}

    std::optional<std::vector<ProgramVouchersModel>> programVouchers;
    /// The tiles (`ProgramVouchersCollectionCellViewModel`), replaced by each build.
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    /// Set by the table builder; called with the offer whose tile button was tapped.
    std::function<void(ProgramVouchersModel)> didClickCreateVoucher;

    std::string cellIdentifier() const override;
    /// Builds a new tile per offer into `rowViewModels`.
    virtual void buildViewModel();
    std::string rowDescription() const override;
};

} // namespace vorek
