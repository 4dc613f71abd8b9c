#pragma once
// A section header with the section's title on a white band, for tables that host the loyalty
// rows. Each table names its own header class (and nib) after it.
#include "platform/uikit/Label.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>

namespace vorek {

class TitledBandHeader : public platform::View, public SectionConfigurable {
public:
    TitledBandHeader();

    std::weak_ptr<platform::View> baseView;
    /// The space under the title; the header lays the title out above it.
    double bottomConstraintLabelHeader = 16;
    std::shared_ptr<SectionViewModel> viewModel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override;
    void layoutSubviews() override;

private:
    void setupTheme();
    std::weak_ptr<platform::Label> labelHeader;
};

} // namespace vorek
