#pragma once
// The redeem-points section header: the section's title, the customer's points with their money
// value, and an arrow button that opens and closes the header.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/checkout/HeaderRedeemPointsViewModel.hpp"

#include <functional>

namespace vorek {

class HeaderRedeemPoints : public platform::View, public SectionConfigurable {
public:
    HeaderRedeemPoints();

    std::weak_ptr<platform::View> baseView;
    /// Told of each open or close: true when the header has just opened.
    std::function<void(bool)> toggleRedeemPointsAction;
    RedeemPointsState redeemPointsState = RedeemPointsState::close;
    std::shared_ptr<HeaderRedeemPointsViewModel> viewModel;

    /// A header from the nib "HeaderRedeemPoints", set up with `viewModel`; null when the nib
    /// yields no such header.
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel);

    void awakeFromNib() override;
    /// A white band.
    virtual void setupTheme();
    /// Fills the title and the points line from a redeem-points section; other sections are ignored.
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override;
    /// The arrow button's action: switches the state, the arrow image and tells the callback.
    virtual void redeemPointsButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    std::weak_ptr<platform::ImageView> arrowImageView;
    std::weak_ptr<platform::Label> headerLabel;
    std::weak_ptr<platform::Button> redeemPointsButton;
    std::weak_ptr<platform::Label> labelAvailableRedeemPoints;
};

} // namespace vorek
