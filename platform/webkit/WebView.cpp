/*
 * Loads a page over HTTP, keeps its body and title, and reports progress to the navigation
 * delegate. A load passes through step, navigate, the delegate's policy decision and fetch; a
 * redirect goes back to step, so the delegate decides on each hop. Every load or stop raises
 * generation_, and work that carries an older number drops out, which is how a superseded load is
 * silenced. Scripts are recorded but not run.
 */
#include "platform/webkit/WebView.hpp"

#include "platform/foundation/Json.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/uikit/ViewController.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

bool isWebScheme(const URL& url) { return url.scheme() == "http" || url.scheme() == "https"; }

// Names match without regard to case, as HTTP requires, and the first match wins. The
// four-iterator form of std::equal also compares lengths, so a mere prefix doesn't match.
std::optional<std::string> header(const HttpHeaders& headers, const std::string& name) {
    for (const auto& [n, v] : headers) {
        if (std::equal(n.begin(), n.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
            return v;
    }
    return std::nullopt;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One pass from left to right, never rereading its own output: &amp;lt; becomes &lt; and stays so.
// An ampersand that starts none of the listed entities is copied as it is.
std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, value] : entities) {
                if (text.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += value;
                    i += std::char_traits<char>::length(entity);
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

} // namespace

// Answers at once, so a delegate that doesn't override this lets every navigation go on.
void WebNavigationDelegate::decidePolicyFor(WebView&, const NavigationAction&, std::function<void(NavigationActionPolicy)> decisionHandler) {
    decisionHandler(NavigationActionPolicy::allow);
}

// Positions are found in a lowercased copy and used to cut the original; lowercasing byte by byte
// keeps the length, so they agree. No closed title element gives nullopt, while a blank one gives
// an empty string.
std::optional<std::string> htmlTitle(const std::string& html) {
    const std::string low = lower(html);
    auto open = low.find("<title");
    if (open == std::string::npos) return std::nullopt;
    // Looking for the bracket separately skips any attributes in the opening tag.
    auto start = low.find('>', open);
    if (start == std::string::npos) return std::nullopt;
    auto end = low.find("</title", start);
    if (end == std::string::npos) return std::nullopt;
    std::string text = decodeEntities(html.substr(start + 1, end - start - 1));
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    // With two spaces on each side of News, first is 2 and the last kept index is 5, so 5 - 2 + 1
    // = 4 characters remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<URL> resolveLocation(const URL& base, const std::string& location) {
    auto colon = location.find(':');
    auto slash = location.find('/');
    // A colon counts as the end of a scheme only before the first slash: in /go?to=a:b the slash
    // at 0 precedes the colon at 8, so it is a path. Requiring colon > 0 also makes reading
    // location[0] valid.
    bool hasScheme = colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash) &&
                     std::isalpha(static_cast<unsigned char>(location[0]));
    if (hasScheme) return URL::fromString(location);
    std::string origin = base.scheme() + "://" + base.host().value_or("") + (base.port() ? ":" + std::to_string(*base.port()) : "");
    if (location.rfind("//", 0) == 0) return URL::fromString(base.scheme() + ":" + location);
    if (location.rfind("/", 0) == 0) return URL::fromString(origin + location);
    std::string path = base.absoluteString();
    // The query and fragment go first, because a slash inside them would be taken for the end of
    // the directory. From /a/b.html?x=1, the location c.html then gives /a/c.html.
    path = path.substr(0, path.find_first_of("?#"));
    auto lastSlash = path.rfind('/');
    // A base without a path has its last slash inside the scheme's separator. For scheme http and
    // host h the origin is 8 characters long and that slash is at 6, so the location is put
    // directly under the origin.
    if (lastSlash == std::string::npos || lastSlash < origin.size()) return URL::fromString(origin + "/" + location);
    return URL::fromString(path.substr(0, lastSlash + 1) + location);
}

WebView::WebView(Rect frame, WebViewConfiguration) : View(frame) {}

std::shared_ptr<Navigation> WebView::load(const URLRequest& request) {
    const std::uint64_t generation = ++generation_;
    navigation_ = std::make_shared<Navigation>();
    // Set before step, because an unsupported address can fail before step returns, and fail
    // clears the flag.
    loading_ = true;
    step(generation, request, false, 0);
    return navigation_;
}

// The request isn't cancelled here; its answer finds a newer generation and is dropped. The
// delegate isn't told.
void WebView::stopLoading() {
    ++generation_;
    loading_ = false;
}

void WebView::fail(std::uint64_t generation, const NetError& error) {
    if (generation != generation_) return;
    loading_ = false;
    // The delegate may start another load from this callback, which replaces navigation_; the
    // local copy keeps the reported object alive.
    auto navigation = navigation_;
    // A page's navigation is an event of the screen the web view shows on, as a touch is.
    if (auto d = navigationDelegate()) deliverEvent(*this, [&] { d->didFailProvisionalNavigation(*this, *navigation, error); });
}

void WebView::step(std::uint64_t generation, URLRequest request, bool isRedirect, int redirects) {
    deliverEvent(*this, [&] { navigate(generation, request, isRedirect, redirects); });
}

void WebView::navigate(std::uint64_t generation, const URLRequest& request, bool isRedirect, int redirects) {
    if (!isWebScheme(request.url)) {
        fail(generation, NetError{URLErrorDomain, URLError::unsupportedURL, "unsupported URL: only http and https pages are loaded"});
        return;
    }
    // The delegate may keep the handler and answer late, hence the weak pointer and the generation
    // check: an answer after the view is gone or another load has begun does nothing.
    auto proceed = [weak = weakAs<WebView>(), generation, request, isRedirect, redirects](NavigationActionPolicy policy) {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        // A refusal ends the load without a failure callback, and url_ keeps its earlier value.
        if (policy != NavigationActionPolicy::allow) {
            self->loading_ = false;
            return;
        }
        self->url_ = request.url;
        auto navigation = self->navigation_;
        if (auto d = self->navigationDelegate()) {
            if (isRedirect) d->didReceiveServerRedirectForProvisionalNavigation(*self, *navigation);
            d->didStartProvisionalNavigation(*self, *navigation);
        }
        // Checked again because the delegate calls just above may themselves have started or
        // stopped a load.
        if (generation == self->generation_) self->fetch(generation, request, redirects);
    };
    auto d = navigationDelegate();
    if (!d) {
        proceed(NavigationActionPolicy::allow);
        return;
    }
    // The handler counts once, whenever the delegate calls it.
    auto once = std::make_shared<bool>(false);
    // Copies of the handler share one flag, so a second call can't fetch the page twice.
    d->decidePolicyFor(*this, NavigationAction{request, isRedirect}, [once, proceed](NavigationActionPolicy policy) {
        if (*once) return;
        *once = true;
        proceed(policy);
    });
}

void WebView::fetch(std::uint64_t generation, URLRequest request, int redirects) {
    auto http = HttpSession::shared()->request(request.url.absoluteString(), HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                               HttpHeaders{{"Accept", "text/html,*/*"}});
    // Redirects are handled below instead, so that each new address passes the scheme check and
    // the delegate's policy.
    http->setFollowsRedirects(false);
    http->setTimeout(request.timeoutInterval);
    http->responseData({}, [weak = weakAs<WebView>(), generation, request, redirects](const HttpResponse& response) {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        if (response.error) return self->fail(generation, *response.error);
        const int status = response.statusCode.value_or(0);
        auto location = header(response.headers, "Location");
        // A 3xx answer without a Location header is treated as a page. So is an error status such
        // as 404: its body becomes the content and didFinish is called.
        if (status >= 300 && status < 400 && location) {
            // The first request carries 0 and each hop adds 1, so maximumRedirects hops are
            // followed and the next one fails.
            if (redirects >= maximumRedirects)
                return self->fail(generation, NetError{URLErrorDomain, URLError::httpTooManyRedirects, "too many HTTP redirects"});
            // A relative address is resolved against the hop that sent it, not against the address
            // first loaded.
            auto next = resolveLocation(request.url, *location);
            if (!next) return self->fail(generation, NetError{URLErrorDomain, URLError::badURL, "bad redirect address"});
            URLRequest followed = request;
            followed.url = *next;
            return self->step(generation, followed, true, redirects + 1);
        }
        // Content, title and loading state are updated before didFinish, so the delegate sees the
        // finished page.
        self->content_ = response.data.value_or("");
        self->title_ = htmlTitle(self->content_);
        self->loading_ = false;
        auto navigation = self->navigation_;
        if (auto d = self->navigationDelegate()) deliverEvent(*self, [&] { d->didFinish(*self, *navigation); });
    });
}

// The script is only stored, and the completion receives neither a result nor an error. It goes
// through the main queue rather than being called from here.
void WebView::evaluateJavaScript(const std::string& script,
                                 std::function<void(std::optional<std::string>, std::optional<NetError>)> completion) {
    scripts_.push_back(script);
    if (completion) MainQueue::shared().async([completion = std::move(completion)] { completion(std::nullopt, std::nullopt); });
}

} // namespace platform
