#pragma once
// The header above the my-points rows: the section's title on a white band.
#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"

namespace vorek {

class TotalPointsHeader : public ChoosePaymentMethodHeader {
public:
    TotalPointsHeader();
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<TotalPointsHeader>(viewModel);
    }
};

} // namespace vorek
