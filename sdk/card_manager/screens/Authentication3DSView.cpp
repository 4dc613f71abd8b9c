#include "sdk/card_manager/screens/Authentication3DSView.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/services/PaymentInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

#include <set>

PLATFORM_REGISTER_CLASS(vorek::Authentication3DSView)

namespace vorek {
namespace {

constexpr double kHeaderHeight = 56;
constexpr double kCloseSize = 40;
constexpr double kFadeDuration = 0.3;

/// The panels whose page is loading: the answer in flight may be a charge's return, so each stays
/// until it lands. A run reset lets them go with the replies it drops.
std::set<std::shared_ptr<Authentication3DSView>>& loadingPanels() {
    static std::set<std::shared_ptr<Authentication3DSView>> panels;
    static const bool hooked = [] {
        platform::RunReset::registerHook("vorek.Authentication3DSView", [] { loadingPanels().clear(); });
        return true;
    }();
    (void)hooked;
    return panels;
}

} // namespace

Authentication3DSView::Authentication3DSView() : platform::View(platform::Rect(0, 0, 375, 812)) {
    container_ = std::make_shared<platform::View>();
    container_->accessibilityIdentifier = "auth-3ds-page";
    container_->setBackgroundColor(platform::Color::white());
    closeButton_ = std::make_shared<platform::Button>();
    closeButton_->setImage(ImageClass::getImage("ic_close"));
    closeButton_->accessibilityIdentifier = "auth-3ds-close";
    setBackgroundColor(platform::Color::white());
    webViewContainer = container_;
}

std::shared_ptr<Authentication3DSView> Authentication3DSView::fromNib() {
    auto nib = platform::Nib::load(nibName, frameworkBundle());
    if (!nib) return nullptr;
    auto objects = nib->instantiate();
    if (objects.empty()) return nullptr;
    return std::dynamic_pointer_cast<Authentication3DSView>(objects.front());
}

void Authentication3DSView::awakeFromNib() {
    if (container_->superview().get() == this) return;
    addSubview(container_);
    addSubview(closeButton_);
    closeButton_->addTarget(sharedAs<Authentication3DSView>(), &Authentication3DSView::dismissWebViewButtonAction,
                            platform::ControlEvent::touchUpInside);
    setFrame(frame());
}

void Authentication3DSView::setFrame(platform::Rect frame) {
    platform::View::setFrame(frame);
    const double width = frame.width();
    const double height = std::max(0.0, frame.height() - kHeaderHeight);
    closeButton_->setFrame(platform::Rect(std::max(0.0, width - kCloseSize - 8), 8, kCloseSize, kCloseSize));
    container_->setFrame(platform::Rect(0, kHeaderHeight, width, height));
    // The page fills the container, as its edge constraints would make it.
    if (webView) webView->setFrame(container_->bounds());
}

void Authentication3DSView::loadWebView(Authentication3DSRequest request) {
    awakeFromNib();
    // The callbacks are in place before the first navigation can report anything.
    errorBlock = std::move(request.error);
    successBlock = std::move(request.success);
    unreadableBlock = std::move(request.unreadable);
    lostBlock = std::move(request.lost);
    userDidCancel = std::move(request.userDidCancel);
    held_ = std::move(request.heldWhileOnItsWay);

    auto container = webViewContainer.lock();
    const double height = container ? container->frame().height() : 0;
    webView = std::make_shared<platform::WebView>(platform::Rect(0, 0, 0, height), platform::WebViewConfiguration{});
    webView->translatesAutoresizingMaskIntoConstraints = false;
    webView->accessibilityIdentifier = "auth-3ds-web";
    if (container) {
        container->addSubview(webView);
        webView->setFrame(container->bounds());
    }
    auto self = sharedAs<Authentication3DSView>();
    webView->setUIDelegate(std::static_pointer_cast<platform::WebUIDelegate>(self));
    webView->setNavigationDelegate(std::static_pointer_cast<platform::WebNavigationDelegate>(self));

    // Only web pages are opened; any other address leaves the page empty, with the close button.
    auto url = platform::URL::fromString(request.url);
    if (!url || (url->scheme() != "http" && url->scheme() != "https")) return;
    webView->load(platform::URLRequest{*url, platform::URLRequestCachePolicy::useProtocolCachePolicy, loadBound});
    holdWhileLoading();
    // The bound covers the whole load: a page still loading then has had its request taken, and
    // its answer is not coming.
    platform::MainQueue::shared().asyncAfter(loadBound, [weak = weakAs<Authentication3DSView>()] {
        auto self = weak.lock();
        if (!self || !self->webView || !self->webView->isLoading()) return;
        self->webView->stopLoading();
        self->answerLost();
    });
}

void Authentication3DSView::answerLost() {
    if (ended_) return;
    ended_ = true;
    if (lostBlock) lostBlock(PaymentInfo::outcomeUnknownError());
    dismissAuthenticationView();
    holdWhileLoading();
}

void Authentication3DSView::holdWhileLoading() {
    // Once the issuer has the payer's authentication it takes the charge and answers with the
    // return: the panel stays until that answer lands, wherever it was closed meanwhile.
    auto self = sharedAs<Authentication3DSView>();
    const bool loading = webView && webView->isLoading();
    // Closed, or gone with its screen, and no longer loading: the step can pay nothing more.
    if (!loading && (closing_ || !window())) held_.reset();
    if (loading) loadingPanels().insert(self);
    else loadingPanels().erase(self);
}

void Authentication3DSView::dismissWebViewButtonAction(const std::shared_ptr<platform::Object>&) {
    if (closing_) return;
    dismissAuthenticationView();
    if (userDidCancel) userDidCancel();
}

void Authentication3DSView::dismissAuthenticationView() {
    if (closing_) return;
    closing_ = true;
    // A page still loading goes on to its end: its answer may be the charge's return.
    if (!(webView && webView->isLoading())) held_.reset();
    auto self = sharedAs<Authentication3DSView>();
    platform::View::animate(
        kFadeDuration, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

void Authentication3DSView::decidePolicyFor(platform::WebView&, const platform::NavigationAction&,
                                            std::function<void(platform::NavigationActionPolicy)> decisionHandler) {
    decisionHandler(platform::NavigationActionPolicy::allow);
    checkForReturn();
}

void Authentication3DSView::didStartProvisionalNavigation(platform::WebView&, const platform::Navigation&) {
    checkForReturn();
}

void Authentication3DSView::didFinish(platform::WebView& view, const platform::Navigation&) {
    view.evaluateJavaScript("document.body.style.webkitTouchCallout='none';");
    checkForReturn();
    holdWhileLoading();
}

void Authentication3DSView::didFailProvisionalNavigation(platform::WebView&, const platform::Navigation&,
                                                         const platform::NetError& error) {
    // A request that went out and whose answer was lost may have paid: the step's outcome is
    // unknown. One that never left changes nothing: the panel keeps what it shows, and its close
    // button is the way out.
    if (error.requestSent) {
        answerLost();
        return;
    }
    holdWhileLoading();
}

void Authentication3DSView::checkForReturn() {
    // Also once closed: a return that lands then is the outcome of a charge already taken.
    if (!webView) return;
    const auto current = webView->url();
    if (ended_) return;
    auto result = return_.take(current);
    if (!result) return;
    ended_ = true;
    // The return page itself is never needed: its address carries the result.
    webView->stopLoading();
    if (!Authentication3DSReturn::namesCharge(*current)) {
        // The return's own words say what happened (a decline's reason); only one that carries
        // none is told as unreadable.
        const auto& description = result->statusDescription;
        if (unreadableBlock)
            unreadableBlock(VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed),
                                             description && !description->empty()
                                                 ? *description
                                                 : rawValue(ErrorMessages::responseCouldNotBeParsed)));
    } else if (successBlock) {
        successBlock(*result);
    }
    dismissAuthenticationView();
    holdWhileLoading();
}

} // namespace vorek
