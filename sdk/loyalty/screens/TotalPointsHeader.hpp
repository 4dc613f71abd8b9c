#pragma once
// The header above the my-points rows: the section's title on a white band.
#include "sdk/loyalty/screens/TitledBandHeader.hpp"

namespace vorek {

class TotalPointsHeader : public TitledBandHeader {
public:
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<TotalPointsHeader>(viewModel);
    }
};

} // namespace vorek
