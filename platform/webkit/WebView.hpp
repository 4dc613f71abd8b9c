#pragma once
// A web view: loads pages through the HTTP facility and follows redirects itself, one hop at a
// time, asking its navigation delegate at each hop: the policy of the navigation (before the hop
// is requested), the provisional start (its URL now current), then the finish of the page, or the
// failure of the hop. Only http and https URLs are loaded: anything else (file:, javascript:,
// data:, ...) is refused and reported as a failed provisional navigation. Scripts do not run:
// each is recorded and its completion gets no result. Inspect renders the current URL and title.
#include "platform/foundation/URL.hpp"
#include "platform/net/HttpTypes.hpp"
#include "platform/uikit/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WebView;

enum class URLRequestCachePolicy { useProtocolCachePolicy, reloadIgnoringLocalCacheData };

struct URLRequest {
    URL url;
    URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;
    double timeoutInterval = 60;
};

enum class NavigationActionPolicy { cancel, allow };

struct NavigationAction {
    URLRequest request;
    /// Whether the navigation follows a server redirect.
    bool isRedirect = false;
};

/// One load started by `WebView::load`; its redirects belong to it.
class Navigation : public Object {};

class WebNavigationDelegate {
public:
    virtual ~WebNavigationDelegate() = default;
    /// Whether the navigation may go on; the handler must be called once (now or later). Allows by default.
    virtual void decidePolicyFor(WebView&, const NavigationAction& action, std::function<void(NavigationActionPolicy)> decisionHandler);
    virtual void didStartProvisionalNavigation(WebView&, const Navigation&) {}
    virtual void didReceiveServerRedirectForProvisionalNavigation(WebView&, const Navigation&) {}
    virtual void didFinish(WebView&, const Navigation&) {}
    virtual void didFailProvisionalNavigation(WebView&, const Navigation&, const NetError& error) { (void)error; }
};

/// The web view's questions about dialogs and windows; none is asked in this headless view.
class WebUIDelegate {
public:
    virtual ~WebUIDelegate() = default;
};

struct WebViewConfiguration {};

class WebView : public View {
public:
    explicit WebView(Rect frame = Rect(), WebViewConfiguration configuration = {});

    std::shared_ptr<WebNavigationDelegate> navigationDelegate() const { return navigationDelegate_.lock(); }
    void setNavigationDelegate(std::weak_ptr<WebNavigationDelegate> d) { navigationDelegate_ = std::move(d); }
    std::shared_ptr<WebUIDelegate> uiDelegate() const { return uiDelegate_.lock(); }
    void setUIDelegate(std::weak_ptr<WebUIDelegate> d) { uiDelegate_ = std::move(d); }
    bool translatesAutoresizingMaskIntoConstraints = true;

    /// Starts loading `request`, replacing a load in progress.
    std::shared_ptr<Navigation> load(const URLRequest& request);
    void stopLoading();
    bool isLoading() const { return loading_; }

    /// The URL of the current navigation step (none before the first load).
    const std::optional<URL>& url() const { return url_; }
    /// The `<title>` of the page shown, if it had one.
    const std::optional<std::string>& title() const { return title_; }
    /// The body of the page shown.
    const std::string& pageContent() const { return content_; }

    /// Records `script` without running it; `completion` (if any) runs on the main queue with no
    /// result and no error.
    void evaluateJavaScript(const std::string& script,
                            std::function<void(std::optional<std::string> result, std::optional<NetError> error)> completion = {});
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

    /// At most this many redirects are followed in one load.
    static constexpr int maximumRedirects = 16;

private:
    void step(std::uint64_t generation, URLRequest request, bool isRedirect, int redirects);
    void navigate(std::uint64_t generation, const URLRequest& request, bool isRedirect, int redirects);
    void fetch(std::uint64_t generation, URLRequest request, int redirects);
    void fail(std::uint64_t generation, const NetError& error);

    std::weak_ptr<WebNavigationDelegate> navigationDelegate_;
    std::weak_ptr<WebUIDelegate> uiDelegate_;
    std::shared_ptr<Navigation> navigation_;
    std::uint64_t generation_ = 0;
    bool loading_ = false;
    std::optional<URL> url_;
    std::optional<std::string> title_;
    std::string content_;
    std::vector<std::string> scripts_;
};

/// The text of the page's first `<title>` element, entities decoded and white space trimmed.
std::optional<std::string> htmlTitle(const std::string& html);
/// `location` (absolute, or relative to `base`) as a URL.
std::optional<URL> resolveLocation(const URL& base, const std::string& location);

} // namespace platform
