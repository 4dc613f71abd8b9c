/*
 * Builds the contact form in code, colours it from the launch style and, on confirm, stores the
 * typed texts in the shared launch customer before running loginBtnAction. loadView creates the
 * controls and leaves weak references to them, through which the later steps reach them. The
 * opener has to set loginBtnAction, since without it a confirm with both fields filled does
 * nothing.
 */
#include "sdk/launch/CustomerInputViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

PLATFORM_REGISTER_CLASS(vorek::CustomerInputViewController)

namespace vorek {

void CustomerInputViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    root->setBackgroundColor(platform::Color::white());

    auto header = std::make_shared<platform::View>(platform::Rect(0, 0, 375, 96));
    header->accessibilityIdentifier = "customer-input-header";
    // Placed relative to the header, not the screen: 48 + 36 = 84, which fits in the header's
    // height of 96.
    auto cancel = std::make_shared<platform::Button>(platform::Rect(8, 48, 72, 36));
    cancel->setTitle(Localized::getString("Cancel"));
    cancel->accessibilityIdentifier = "customer-input-cancel";
    header->addSubview(cancel);

    // The frames assume a width of 375: 16 + 343 = 359 leaves a right margin of 16, equal to the
    // left one. The e-mail field ends at 168 + 44 = 212, so the mobile field at 228 sits 16 below
    // it.
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 120, 343, 28));
    label->setText(Localized::getString("contact_details_title"));
    label->font = platform::Font::boldSystemFont(18);
    auto email = std::make_shared<platform::TextField>(platform::Rect(16, 168, 343, 44));
    email->placeholder = Localized::getString("email_address");
    email->keyboardType = platform::KeyboardType::emailAddress;
    email->accessibilityIdentifier = "customer-email";
    auto mobile = std::make_shared<platform::TextField>(platform::Rect(16, 228, 343, 44));
    mobile->placeholder = Localized::getString("mobile_number");
    mobile->keyboardType = platform::KeyboardType::phonePad;
    mobile->accessibilityIdentifier = "customer-mobile";
    auto confirm = std::make_shared<platform::Button>(platform::Rect(16, 300, 343, 48));
    confirm->setTitle(Localized::getString("continue"));
    confirm->setTitleColor(platform::Color::white());
    confirm->accessibilityIdentifier = "customer-input-continue";

    // The members set below are weak, so it is the view tree that keeps these controls alive once
    // the local pointers are gone.
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{header, label, email, mobile, confirm})
        root->addSubview(v);
    setView(root);
    headerView = header;
    loginLabel = label;
    emailTextField = email;
    mobileNumberTextField = mobile;
    loginBtn = confirm;

    auto self = sharedAs<CustomerInputViewController>();
    confirm->addTarget(self, &CustomerInputViewController::loginBtnTapped, platform::ControlEvent::touchUpInside);
    cancel->addTarget(self, &CustomerInputViewController::cancelBtn, platform::ControlEvent::touchUpInside);
}

void CustomerInputViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto style = SDKInitializeModel::shared()->style;
    // Without a style: no colour (a clear background, the default text colour).
    applyHeaderColor(style ? style->headerColor() : std::nullopt);
}

// Each view is locked separately, so one that is gone does not stop the others from being
// coloured. The backgrounds accept an absent colour, but textColor needs a real one, hence the
// black fallback.
void CustomerInputViewController::applyHeaderColor(const std::optional<platform::Color>& color) {
    if (auto v = headerView.lock()) v->setBackgroundColor(color);
    if (auto b = loginBtn.lock()) b->setBackgroundColor(color);
    auto label = loginLabel.lock();
    if (!label) return;
    if (color) label->textColor = *color;
    else label->textColor = platform::Color::black();
}

void CustomerInputViewController::loginBtnTapped(const std::shared_ptr<platform::Object>&) {
    auto email = emailTextField.lock();
    auto mobile = mobileNumberTextField.lock();
    // A field that no longer exists reads as empty and so ends in the matching toast below. With
    // both texts empty, only the e-mail toast shows.
    const std::string emailText = email ? email->text() : std::string();
    const std::string mobileText = mobile ? mobile->text() : std::string();
    if (emailText.empty()) {
        showToastWithMessage(std::string("Please enter email"));
        return;
    }
    if (mobileText.empty()) {
        showToastWithMessage(std::string("Please enter mobile number"));
        return;
    }
    // Checked before the writes, so the customer stays unchanged when there is no next step.
    if (!loginBtnAction) return;
    // Both values are written before the action runs, because the action set by FrameworkHelper
    // goes on to the checkout. Without a customer in the shared model the writes are skipped and
    // the action still runs.
    if (auto customer = SDKInitializeModel::shared()->customer) customer->setCustomerMobile(mobileText);
    if (auto customer = SDKInitializeModel::shared()->customer) customer->setCustomerEmail(emailText);
    loginBtnAction();
}

// Leaves the customer's e-mail and mobile as they were and does not run loginBtnAction.
void CustomerInputViewController::cancelBtn(const std::shared_ptr<platform::Object>&) { popToRootController(); }

} // namespace vorek
