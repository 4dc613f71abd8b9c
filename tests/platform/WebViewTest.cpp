// The web view against the loopback simulator: navigations and redirects reported to the delegate
// in order, only http and https loaded, scripts recorded, URL and title rendered.
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/webkit/WebView.hpp"
#include "tests/support/SimulatorFixture.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// Writes each delegate call into one list, together with the web view's address at that moment, so
// a test checks both the order of the calls and when the address changes. done marks the end of a
// navigation, and tests that load again must reset it.
class Recorder : public WebNavigationDelegate {
public:
    std::vector<std::string> events;
    bool done = false;
    std::optional<NavigationActionPolicy> answer;  // none: allow
    void decidePolicyFor(WebView& w, const NavigationAction& action, std::function<void(NavigationActionPolicy)> handler) override {
        events.push_back(std::string(action.isRedirect ? "decide redirect " : "decide ") + action.request.url.absoluteString() +
                         " at " + current(w));
        // The policy is answered within the call. After a cancel neither didFinish nor a failure
        // is awaited, so done has to be set here or load() would wait until its time-out.
        handler(answer.value_or(NavigationActionPolicy::allow));
        if (answer == NavigationActionPolicy::cancel) done = true;
    }
    void didStartProvisionalNavigation(WebView& w, const Navigation&) override { events.push_back("start " + current(w)); }
    void didFinish(WebView& w, const Navigation&) override {
        events.push_back("finish " + current(w));
        // Gives the web view a script to record, as a screen would do after loading; the first
        // test looks for exactly this text.
        w.evaluateJavaScript("document.body.style.webkitTouchCallout='none';");
        done = true;
    }
    void didFailProvisionalNavigation(WebView& w, const Navigation&, const NetError& error) override {
        events.push_back("fail " + std::to_string(error.code) + " at " + current(w));
        done = true;
    }
    // The dash stands for a web view that has no address yet, as before its first navigation.
    static std::string current(WebView& w) { return w.url() ? w.url()->absoluteString() : "-"; }
};

// Shows a web view in a key window, with a Recorder as its delegate, on top of the simulator
// fixture.
class WebViewTest : public testsupport::SimulatorTest {
protected:
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
    std::shared_ptr<WebView> web = std::make_shared<WebView>(Rect(0, 0, 375, 700));
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    void SetUp() override {
        // This override hides the base SetUp, so it must be called here for the simulator to be
        // ready.
        SimulatorTest::SetUp();
        auto controller = std::make_shared<ViewController>();
        controller->view()->addSubview(web);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        web->setNavigationDelegate(recorder);
    }
    // Loads an address and runs the main queue until the recorder is done, for at most 10 seconds.
    // A failed ASSERT leaves only this helper, not the test that called it.
    void load(const std::string& address) {
        auto u = URL::fromString(address);
        ASSERT_TRUE(u) << address;
        web->load(URLRequest{*u});
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return recorder->done; }, 10));
        // Runs what is still queued, so that a surplus delegate call would show up in the event
        // list.
        MainQueue::shared().drain();
    }
};

} // namespace

TEST_F(WebViewTest, ReportsTheAccessPageThenTheRedirectToTheReturnAddressInOrder) {
    const std::string returnURL = url("returnpage");
    // Places a held transaction in the vault belonging to the simulator's seed, so the page at
    // acs/authenticate can find it by the returned id. Its JSON fields come back as the query of
    // the return address.
    const std::string transaction = gatewaysim::CardVault::of(sim().seed())
                                        .holdForAuthentication({returnURL, nlohmann::json{{"statusCode", 200}, {"referenceNumber", "7000042"}}});
    const std::string access = url("acs/authenticate?transactionId=" + transaction);
    const std::string back = returnURL + "?statusCode=200&referenceNumber=7000042";
    load(access);
    // The address moves only when a navigation starts: the redirect is still decided at the access
    // page, and the "start" that follows already shows the return address. The access page itself
    // never finishes.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{
                                    "decide " + access + " at -",
                                    "start " + access,
                                    "decide redirect " + back + " at " + access,
                                    "start " + back,
                                    "finish " + back,
                                }));
    EXPECT_EQ(web->url()->absoluteString(), back);
    EXPECT_EQ(web->evaluatedScripts(), (std::vector<std::string>{"document.body.style.webkitTouchCallout='none';"}));
    // The gateway's requests carry the page's address only: no redirect was followed by the HTTP layer.
    EXPECT_EQ(sim().recordedRequests().size(), 2u);
}

TEST_F(WebViewTest, RefusesEverySchemeButHttpAndHttpsAsALoadError) {
    for (std::string address : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,hi"}) {
        SCOPED_TRACE(address);
        recorder->events.clear();
        recorder->done = false;
        load(address);
        // The failure is the sole event: the delegate is neither asked for a policy nor told of a
        // start, and the web view keeps having no address.
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"fail " + std::to_string(URLError::unsupportedURL) + " at -"}));
        EXPECT_FALSE(web->url());
    }
    // None of the three addresses led to a request.
    EXPECT_TRUE(sim().recordedRequests().empty());

    // A redirect to such an address is refused the same way, after the page that sent it.
    gatewaysim::Reply redirect{302, "text/html", "<html></html>"};
    redirect.headers.emplace_back("Location", "file:///etc/passwd");
    sim().script("t/to-file", redirect);
    recorder->events.clear();
    recorder->done = false;
    load(url("t/to-file"));
    // Only the last event is compared, since the page that redirects goes through its own decision
    // and start first. The address stays on that page.
    EXPECT_EQ(recorder->events.back(), "fail " + std::to_string(URLError::unsupportedURL) + " at " + url("t/to-file"));
}

TEST_F(WebViewTest, RendersTheCurrentAddressAndTitleAndFollowsRelativeRedirects) {
    gatewaysim::Reply hop{301, "text/html", ""};
    // A path without scheme or host must be resolved against the page that sent it.
    hop.headers.emplace_back("Location", "/t/page");
    sim().script("t/start", hop);
    // The title has an upper-case tag, spaces around it and an entity, and is expected back
    // trimmed and decoded as "Verify & pay".
    sim().script("t/page", gatewaysim::Reply{200, "text/html", "<html><head><TITLE> Verify &amp; pay </TITLE></head></html>"});
    load(url("t/start"));
    EXPECT_EQ(web->title(), "Verify & pay");
    EXPECT_NE(inspect::render().find("web \"" + url("t/page") + "\" title \"Verify & pay\""), std::string::npos);

    // A navigation the delegate cancels is not requested.
    sim().clearRecordedRequests();
    recorder->answer = NavigationActionPolicy::cancel;
    // Still true from the load above; without the reset the next load() would stop waiting at once
    // and prove nothing.
    recorder->done = false;
    load(url("t/page"));
    EXPECT_TRUE(sim().recordedRequests().empty());
}

TEST(WebView, ReadsTheTitleAndResolvesRedirectAddresses) {
    EXPECT_EQ(htmlTitle("<title>A</title>"), "A");
    EXPECT_EQ(htmlTitle("<html><body>none</body></html>"), std::nullopt);
    auto base = *URL::fromString("https://acs.example/a/b/page?x=1");
    // "next" replaces the last path segment, "page", and the base's query is dropped. "/root"
    // replaces the whole path, "//other.example/x" keeps only the scheme, and a full address
    // ignores the base.
    EXPECT_EQ(resolveLocation(base, "next")->absoluteString(), "https://acs.example/a/b/next");
    EXPECT_EQ(resolveLocation(base, "/root")->absoluteString(), "https://acs.example/root");
    EXPECT_EQ(resolveLocation(base, "//other.example/x")->absoluteString(), "https://other.example/x");
    EXPECT_EQ(resolveLocation(base, "http://plain.example/")->absoluteString(), "http://plain.example/");
}
