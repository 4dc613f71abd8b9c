#pragma once
// The header above the create-voucher grid: the section's title on a white band.
#include "sdk/loyalty/screens/LoyaltyBandHeader.hpp"

namespace vorek {

class VoucherValuesHeader : public LoyaltyBandHeader {
public:
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<VoucherValuesHeader>(viewModel);
    }
};

} // namespace vorek
