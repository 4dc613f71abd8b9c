#pragma once
// The create-voucher table builder: the point-total section without a header, then the voucher
// offers' grid under the "voucher values" header. Each build replaces both sections.
#include "sdk/loyalty/screens/LoyaltyViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class CreateVoucherController : public TableBuilder {
public:
    explicit CreateVoucherController(std::shared_ptr<LoyaltyViewModel> viewModel = std::make_shared<LoyaltyViewModel>());

    const std::shared_ptr<LoyaltyViewModel> viewModel;
    /// Set by the screen; called with the offer whose tile button was tapped.
    std::function<void(ProgramVouchersModel)> didClickCreateVoucher;

    /// Builds both sections into the view model's `sectionViewModels`.
    void buildViewModels() override;
    /// The voucher values header for a `textOnly` section, none otherwise.
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& section) override;

private:
    SectionModel getProgramVouchersSectionModel() const;
};

} // namespace vorek
