#pragma once
// The header above the create-voucher grid: the section's title on a white band.
#include "sdk/loyalty/screens/TitledBandHeader.hpp"

namespace vorek {

class VoucherValuesHeader : public TitledBandHeader {
public:
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<VoucherValuesHeader>(viewModel);
    }
};

} // namespace vorek
