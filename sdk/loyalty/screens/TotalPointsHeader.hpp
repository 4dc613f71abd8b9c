#pragma once
// The header above the my-points rows: the section's title on a white band.
#include "sdk/loyalty/screens/LoyaltyBandHeader.hpp"

namespace vorek {

class TotalPointsHeader : public LoyaltyBandHeader {
public:
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<TotalPointsHeader>(viewModel);
    }
};

} // namespace vorek
