#pragma once
// The 3-D Secure step of a card charge: a panel the checkout lays over itself, holding a web view
// that loads the issuer's page. When the browser reaches the library's return address, the panel
// reads the charge result from that address's query, reports it once and fades away. A close
// button lets the customer give up. The return is the charge's outcome: one the issuer is already
// sending when the panel closes (the customer's close, or its screen gone) is still read and
// reported, once; a page that has loaded and waits for the payer reports nothing after a close.
// Until a closed panel's page has stopped loading, the caller's hold on the order stays.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/View.hpp"
#include "platform/webkit/WebView.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/screens/Authentication3DSReturn.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"

#include <functional>
#include <memory>
#include <string>

namespace vorek {

/// What the checkout hands to the panel when it starts the step.
struct Authentication3DSRequest {
    /// The issuer's page; nothing is loaded when it is not a valid http or https address.
    std::string url;
    /// A failure of the panel; none is reported (a page that fails to load leaves the panel as it
    /// is, its close button the way out).
    std::function<void(std::shared_ptr<VorekError>)> error = nullptr;
    /// The result read from the return address; called at most once, whatever its status, also
    /// once the panel was closed while the issuer's answer was on its way.
    std::function<void(PaymentChargeResponse)> success = nullptr;
    /// A return address that names no charge (neither a status nor a reference number): error
    /// 102 in place of `success`, whose message is the return's own "statusDescription", or
    /// "Response could not be parsed" when it carries none.
    std::function<void(std::shared_ptr<VorekError>)> unreadable = nullptr;
    /// The issuer's page took a request and its answer never came (the connection reset or cut
    /// after sending, also when the transport sent it again; a time-out; or the whole load, every
    /// redirect included, past `loadBound`): the issuer may have taken the charge, and what the
    /// step did is unknown. Called at most once, in place of `success`, with error 107.
    std::function<void(std::shared_ptr<VorekError>)> lost = nullptr;
    /// The customer closed the panel.
    std::function<void()> userDidCancel = nullptr;
    /// What the caller holds while the step may still pay: the panel keeps it while it shows and
    /// while its page loads (a closed panel's page too, with whatever the transport sends again
    /// for it, within the load's own time-out), and lets it go once neither holds, after any
    /// result it reports.
    std::shared_ptr<void> heldWhileOnItsWay = nullptr;
};

class Authentication3DSView : public platform::View,
                              public platform::WebNavigationDelegate,
                              public platform::WebUIDelegate {
public:
    /// The nib that holds the panel as its first object.
    static inline const std::string nibName = "Authentication3DSView";
    /// How long the issuer's page may load, from the first request to the return, every redirect
    /// included, in seconds of the run loop's clock.
    static constexpr double loadBound = 60;

    Authentication3DSView();

    /// The area the page fills.
    std::weak_ptr<platform::View> webViewContainer;
    /// Made by `loadWebView`; none before.
    std::shared_ptr<platform::WebView> webView;
    std::function<void(std::shared_ptr<VorekError>)> errorBlock;
    std::function<void(PaymentChargeResponse)> successBlock;
    std::function<void(std::shared_ptr<VorekError>)> unreadableBlock;
    std::function<void(std::shared_ptr<VorekError>)> lostBlock;
    std::function<void()> userDidCancel;

    /// A new panel from the nib in the library's bundle; null when the nib yields none.
    static std::shared_ptr<Authentication3DSView> fromNib();

    /// Puts the container and the close button into the panel (once).
    void awakeFromNib() override;
    void setFrame(platform::Rect frame) override;

    /// The close button: fades the panel out, then tells the caller.
    virtual void dismissWebViewButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Builds the web view in the container, loads the page and keeps the callbacks. Once per panel.
    virtual void loadWebView(Authentication3DSRequest request);
    /// Fades the panel out over 0.3 seconds, then removes it from its superview.
    virtual void dismissAuthenticationView();

    void decidePolicyFor(platform::WebView& webView, const platform::NavigationAction& action,
                         std::function<void(platform::NavigationActionPolicy)> decisionHandler) override;
    void didStartProvisionalNavigation(platform::WebView& webView, const platform::Navigation& navigation) override;
    void didFinish(platform::WebView& webView, const platform::Navigation& navigation) override;
    void didFailProvisionalNavigation(platform::WebView& webView, const platform::Navigation& navigation,
                                      const platform::NetError& error) override;

private:
    /// Reports the result and closes when the web view's current address is the first return.
    void checkForReturn();
    /// Keeps the panel while its page is loading (whoever else lets it go), and lets it go once
    /// nothing is in flight; a closing panel whose page no longer loads lets the caller's hold go.
    void holdWhileLoading();
    /// The page's request may have paid and no answer came: the step ends as unknown, once.
    void answerLost();

    std::shared_ptr<platform::View> container_;
    std::shared_ptr<platform::Button> closeButton_;
    Authentication3DSReturn return_;
    bool closing_ = false;
    /// A result (return, unreadable return or lost answer) was reported: nothing more is.
    bool ended_ = false;
    std::shared_ptr<void> held_;
};

} // namespace vorek
