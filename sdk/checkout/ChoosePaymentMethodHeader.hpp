#pragma once
// The plain section header of the checkout's tables: a title on a white band, faded when its
// section is dimmed. Every `textOnly` section with a header shows one.
#include "platform/uikit/Label.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

namespace vorek {

class ChoosePaymentMethodHeader : public platform::View, public SectionConfigurable {
public:
    ChoosePaymentMethodHeader();

    std::weak_ptr<platform::View> baseView;
    std::shared_ptr<SectionViewModel> viewModel;
    /// The space under the title; the header lays the title out above it. Tables that host the
    /// header set their own.
    double bottomConstraintLabelHeader = 12;

    /// A header from the nib "ChoosePaymentMethodHeader", set up with `viewModel`; null when the
    /// nib yields no such header.
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel);

    void awakeFromNib() override;
    virtual void setupTheme();
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override;
    void layoutSubviews() override;

private:
    std::weak_ptr<platform::Label> labelHeader;
};

} // namespace vorek
