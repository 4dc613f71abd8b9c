#pragma once
// The screen that asks the customer for an e-mail address and a mobile number before the
// checkout, and writes them into the run's customer (the host's own object).
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <optional>
#include <memory>

namespace vorek {

class CustomerInputViewController : public BaseViewController {
public:
    std::weak_ptr<platform::TextField> emailTextField;
    std::weak_ptr<platform::Button> loginBtn;
    std::weak_ptr<platform::Label> loginLabel;
    std::weak_ptr<platform::TextField> mobileNumberTextField;
    std::weak_ptr<platform::View> headerView;
    /// What confirming leads to; set by the opener.
    std::function<void()> loginBtnAction;

    void loadView() override;
    /// Colours the header, the label and the confirm button with the run's header colour.
    void viewDidLoad() override;
    /// The confirm button's action: requires both texts (as typed, no other check), writes them into the run's customer and
    /// runs `loginBtnAction`.
    virtual void loginBtnTapped(const std::shared_ptr<platform::Object>& sender);
    /// Closes every screen of the library without telling the host.
    virtual void cancelBtn(const std::shared_ptr<platform::Object>& sender);

private:
    void applyHeaderColor(const std::optional<platform::Color>& color);
};

} // namespace vorek
