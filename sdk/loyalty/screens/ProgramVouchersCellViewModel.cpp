/*
 * Turns the row's list of offers into tile view models and publishes them in one step through
 * rowViewModels, which the row's cell observes. A tap travels the other way, from the tile's
 * callback through this row to the callback set on it.
 */
#include "sdk/loyalty/screens/ProgramVouchersCellViewModel.hpp"

#include "sdk/loyalty/screens/ProgramVouchersCollectionCellViewModel.hpp"
#include "sdk/loyalty/screens/ProgramVouchersTableViewCell.hpp"

namespace vorek {

std::string ProgramVouchersCellViewModel::cellIdentifier() const {
    return vorek::cellIdentifier<ProgramVouchersTableViewCell>();
}

void ProgramVouchersCellViewModel::buildViewModel() {
    std::vector<std::shared_ptr<RowViewModel>> tiles;
    if (programVouchers) {
        for (const auto& offer : *programVouchers) {
            auto tile = std::make_shared<ProgramVouchersCollectionCellViewModel>(offer);
            // Read at the tap, so that a callback set after the build still hears it.
            tile->didClickCreateVoucher = [weak = weakAs<ProgramVouchersCellViewModel>()](ProgramVouchersModel tapped) {
                // The row holds its tiles and each tile holds this closure, so a strong capture
                // would be a cycle that keeps them all alive.
                auto self = weak.lock();
                if (!self) return;
                if (auto callback = self->didClickCreateVoucher) callback(std::move(tapped));
            };
            tiles.push_back(tile);
        }
    }
    // Runs for a missing list too: observers then receive an empty vector, which clears tiles from
    // an earlier build.
    rowViewModels.setValue(std::move(tiles));
}

std::string ProgramVouchersCellViewModel::rowDescription() const {
    // Describes the offers through temporary tiles, so the text does not depend on
    // buildViewModel() having run.
    std::string out = "offers=" + std::to_string(programVouchers ? programVouchers->size() : 0);
    if (programVouchers) {
        for (const auto& offer : *programVouchers)
            out += " " + ProgramVouchersCollectionCellViewModel(offer).rowDescription();
    }
    return out;
}

} // namespace vorek
