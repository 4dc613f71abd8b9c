#pragma once
// The two-step progress strip above the address and checkout screens: step one the delivery
// address, step two the payment. Step one's tick shows once the customer is on the payment step.
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/core/Style.hpp"

#include <optional>

namespace vorek {

class CheckoutHeaderView : public platform::View {
public:
    /// Copies the run's style.
    CheckoutHeaderView();

    std::weak_ptr<platform::View> stageOneView;
    std::weak_ptr<platform::ImageView> stageOneTick;
    std::weak_ptr<platform::Label> stageOneTitle;
    std::weak_ptr<platform::View> stageTwoView;
    std::weak_ptr<platform::ImageView> stageTwoTick;
    std::weak_ptr<platform::Label> stageTwoTitle;
    /// The host's style as it was when the view was made.
    std::optional<Style> style;

    /// A header from the nib "CheckoutHeaderView" showing `state`; null when the nib yields none.
    static std::shared_ptr<CheckoutHeaderView> createView(CheckoutState state);
    /// Colours the markers and titles in the primary colour; step one's tick shows on the payment step.
    virtual void updateView(CheckoutState state);
    /// Rounds both markers into circles.
    void awakeFromNib() override;
};

} // namespace vorek
