#pragma once
// The coupon-code pop-up: a card with a header line, a date line and a body, a close button and
// one action button whose every tap runs the caller's action (the pop-up stays open). It knows
// nothing of vouchers: the texts and the action come from the caller.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/ui_base/BaseComponentViewController.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

/// What the coupon-code pop-up shows and what its action button does.
struct CouponPopUpRequest {
    std::optional<std::string> header = std::nullopt;
    std::optional<std::string> date = std::nullopt;
    std::optional<std::string> body = std::nullopt;
    std::optional<std::string> buttonTitle = std::nullopt;
    std::function<void()> didTappedButton = nullptr;
};

class CreateVoucherPopUpViewController : public BaseComponentViewController {
public:
    using BaseComponentViewController::show;

    virtual void crossBtnTapped(const std::shared_ptr<platform::Object>& sender);
    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::Button> dismissButton;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Label> labelDate;
    std::weak_ptr<platform::Label> labelBody;
    std::weak_ptr<platform::Button> copyCodeButton;
    std::function<void()> didTappedButton;
    std::optional<std::string> header;
    std::optional<std::string> date;
    std::optional<std::string> body;
    std::optional<std::string> buttonTitle;
    virtual void copyCodeButtonAction(const std::shared_ptr<platform::Object>& sender);

    /// Builds the pop-up on a later turn of the main queue and shows it over `over`.
    static void show(const std::shared_ptr<BaseViewController>& over, CouponPopUpRequest request);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
};

} // namespace vorek
