// The 3-D Secure panel against the simulator's access page: it follows the page to the return
// address and reports the result there once, never for a look-alike address, stays as it is when
// a page cannot be loaded, and closes on its close button.
#include "tests/support/ScreenFixture.hpp"

#include "tests/support/RawHttpServer.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "sdk/card_manager/screens/Authentication3DSView.hpp"
#include "sdk/core/Constants.hpp"
#include "tools/gateway-sim/src/CardVault.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

using namespace vorek;
using testsupport::ScreenFixture;

namespace {
const std::string kReturn = rawValue(PaymentURLs::return3DURL);
} // namespace

class Authentication3DSViewTest : public ScreenFixture {
protected:
    std::shared_ptr<Authentication3DSView> panel;
    std::vector<PaymentChargeResponse> results;
    std::vector<std::shared_ptr<VorekError>> errors;
    std::vector<std::shared_ptr<VorekError>> unreadables;
    int cancels = 0;

    /// A panel from the nib over the host screen, loading `address`.
    void open(const std::string& address) {
        panel = Authentication3DSView::fromNib();
        ASSERT_TRUE(panel);
        panel->setFrame(host->view()->bounds());
        host->view()->addSubview(panel);
        panel->loadWebView({.url = address,
                            .error = [this](std::shared_ptr<VorekError> e) { errors.push_back(e); },
                            .success = [this](PaymentChargeResponse r) { results.push_back(r); },
                            .unreadable = [this](std::shared_ptr<VorekError> e) { unreadables.push_back(e); },
                            .userDidCancel = [this] { ++cancels; }});
    }
    /// The simulator's access page for a charge that returns `result` to the library's address.
    std::string accessPage(const nlohmann::json& result) {
        auto transaction = gatewaysim::CardVault::of(sim().seed()).holdForAuthentication({kReturn, result});
        return url("acs/authenticate?transactionId=" + transaction);
    }
    bool waitUntilDone() {
        return platform::MainQueue::shared().runUntil(
            [this] {
                return !results.empty() || !errors.empty() || !unreadables.empty() ||
                       (panel->webView && !panel->webView->isLoading());
            },
            10);
    }
    bool panelShown() const { return panel->superview() != nullptr; }
};

TEST_F(Authentication3DSViewTest, FollowsTheAccessPageToTheReturnAndReportsItsResultOnce) {
    struct Case {
        nlohmann::json result;
        std::int64_t statusCode;
        std::optional<std::string> referenceNumber;
        std::optional<std::string> statusDescription;
        std::optional<double> orderAmount;
    };
    const Case cases[] = {
        {{{"statusCode", 200}, {"referenceNumber", "7000042"}, {"merchantRefNumber", "ORDER-1001"}, {"orderAmount", "230.50"}},
         200, "7000042", std::nullopt, 230.5},
        {{{"statusCode", 9901}, {"statusDescription", "Authentication failed"}}, 9901, std::nullopt, "Authentication failed", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.dump());
        results.clear();
        sim().clearRecordedRequests();
        open(accessPage(c.result));
        ASSERT_TRUE(waitUntilDone());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].statusCode, c.statusCode);
        EXPECT_EQ(results[0].referenceNumber, c.referenceNumber);
        EXPECT_EQ(results[0].statusDescription, c.statusDescription);
        EXPECT_EQ(results[0].orderAmount, c.orderAmount);
        EXPECT_TRUE(errors.empty());
        // The return page itself is not requested: its address carries the result.
        EXPECT_EQ(sim().recordedRequests().size(), 1u);

        // Later navigation steps that still see the return page report nothing more.
        platform::Navigation step;
        panel->didStartProvisionalNavigation(*panel->webView, step);
        panel->didFinish(*panel->webView, step);
        panel->decidePolicyFor(*panel->webView, platform::NavigationAction{platform::URLRequest{*panel->webView->url()}},
                               [](platform::NavigationActionPolicy) {});
        settle();
        EXPECT_EQ(results.size(), 1u);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(cancels, 0);
    }
}

TEST_F(Authentication3DSViewTest, AReturnThatNamesNoChargeIsReportedUnreadableWithItsOwnWords) {
    // A decline that carries only its reason keeps it; a return with nothing to say is unreadable.
    const std::pair<nlohmann::json, std::string> cases[] = {
        {{{"orderAmount", "230.50"}, {"statusDescription", "Card declined by issuer"}}, "Card declined by issuer"},
        {{{"orderAmount", "230.50"}, {"paymentAmount", "235.10"}}, "Response could not be parsed"},
        {{{"statusCode", "abc"}, {"statusDescription", ""}}, "Response could not be parsed"},
    };
    for (const auto& [result, message] : cases) {
        SCOPED_TRACE(result.dump());
        unreadables.clear();
        open(accessPage(result));
        ASSERT_TRUE(waitUntilDone());
        settle();
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(errors.empty());
        ASSERT_EQ(unreadables.size(), 1u);
        ASSERT_TRUE(unreadables[0]);
        EXPECT_EQ(unreadables[0]->errorCode(), 102);
        EXPECT_EQ(unreadables[0]->message(), message);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(cancels, 0);
    }
}

TEST_F(Authentication3DSViewTest, LookAlikeAddressesAreLoadedAsPagesAndReportNothing) {
    // The same path on another host, and the return address inside another page's query.
    const std::string lookAlikes[] = {url("returnpage?statusCode=200&referenceNumber=1"),
                                      url("t/page?next=" + kReturn + "%3FstatusCode%3D200")};
    sim().script("returnpage", gatewaysim::Reply{200, "text/html", "<html><title>Look-alike</title></html>"});
    sim().script("t/page", gatewaysim::Reply{200, "text/html", "<html><title>Look-alike</title></html>"});
    for (const auto& address : lookAlikes) {
        SCOPED_TRACE(address);
        gatewaysim::Reply hop{302, "text/html", ""};
        hop.headers.emplace_back("Location", address);
        sim().script("t/hop", hop);
        open(url("t/hop"));
        ASSERT_TRUE(waitUntilDone());
        EXPECT_EQ(panel->webView->url()->absoluteString(), address);
        EXPECT_EQ(panel->webView->title(), std::optional<std::string>("Look-alike"));
        EXPECT_TRUE(panelShown());
        panel->removeFromSuperview();
    }
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(Authentication3DSViewTest, APageThatCannotBeLoadedReportsNothingAndThePanelStays) {
    open("http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/acs/authenticate");
    ASSERT_TRUE(waitUntilDone());
    settle();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(unreadables.empty());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(cancels, 0);
}

TEST_F(Authentication3DSViewTest, TheCloseButtonCancelsOnceAndFadesThePanelOut) {
    // Addresses that load nothing leave an empty panel whose close button still works.
    for (std::string address : {"", "not a url", "file:///etc/passwd"}) {
        SCOPED_TRACE(address);
        cancels = 0;
        open(address);
        EXPECT_FALSE(panel->webView->url());
        EXPECT_TRUE(driver.perform("tap auth-3ds-close"));
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(panel->alpha(), 0.0);
    }
    EXPECT_TRUE(sim().recordedRequests().empty());
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(errors.empty());

    // A close while the access page is answered: the issuer has the authentication and takes
    // the charge, so its return is still reported, once.
    cancels = 0;
    open(accessPage({{"statusCode", 200}}));
    panel->dismissWebViewButtonAction(nullptr);
    panel->dismissWebViewButtonAction(nullptr);
    settle();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(panelShown());
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([this] { return !results.empty(); }, 10));
    EXPECT_EQ(results[0].statusCode, 200);
    settle();
    EXPECT_EQ(results.size(), 1u);

    // Also when nothing holds the panel any more (its screen went with it).
    results.clear();
    open(accessPage({{"statusCode", 200}, {"referenceNumber", "7000042"}}));
    panel->removeFromSuperview();
    panel.reset();
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([this] { return !results.empty(); }, 10));
    EXPECT_EQ(results[0].referenceNumber, "7000042");

    // A close once the issuer's page has loaded and waits for the payer: nothing more comes.
    results.clear();
    cancels = 0;
    sim().script("/acs/authenticate", {.contentType = "text/html", .body = "<html>Enter the code we sent</html>"});
    open(url("acs/authenticate?transactionId=3ds-waiting"));
    ASSERT_TRUE(waitUntilDone());
    panel->dismissWebViewButtonAction(nullptr);
    settle();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(errors.empty());
}

// The issuer's page took a request and its answer never came: the connection closed unanswered
// (every time the transport sent it), or the whole load, every redirect included, ran past its
// bound. The step's outcome is unknown, reported once in place of a result, and the panel closes.
TEST_F(Authentication3DSViewTest, APageWhoseAnswerNeverCameEndsTheStepUnknownOnce) {
    struct Case {
        const char* name;
        /// Seconds of the run loop's clock the test lets pass once the last hop was asked for.
        double later;
        bool closesUnanswered;
    };
    const Case cases[] = {{"closed unanswered", 0, true}, {"redirected, then the next hop past the load's bound", 61, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<VorekError>> lost;
        std::atomic<bool> nextHopAsked{false};
        testsupport::RawHttpServer issuer([&](const testsupport::RawRequest& request) {
            if (request.target.rfind("/acs/start", 0) == 0)
                return testsupport::RawReply{testsupport::RawHttpServer::reply(302, "text/html", "", "Location: /acs/next\r\n")};
            if (c.closesUnanswered) return testsupport::RawReply{"", true};
            // Held past anything the test waits for: the answer is still on its way.
            nextHopAsked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3000));
            return testsupport::RawReply{testsupport::RawHttpServer::reply(200, "text/html", "<html></html>")};
        });
        panel = Authentication3DSView::fromNib();
        ASSERT_TRUE(panel);
        panel->setFrame(host->view()->bounds());
        host->view()->addSubview(panel);
        panel->loadWebView({.url = issuer.url("/acs/start"),
                            .success = [this](PaymentChargeResponse r) { results.push_back(r); },
                            .lost = [&lost](std::shared_ptr<VorekError> e) { lost.push_back(e); }});
        auto& queue = platform::MainQueue::shared();
        if (c.later > 0) {
            // The server's thread sets the flag, which wakes no one: the loop looks every 10 ms.
            for (int tries = 0; tries < 1000 && !nextHopAsked; ++tries) queue.runUntil([&] { return nextHopAsked.load(); }, 0.01);
            ASSERT_TRUE(nextHopAsked);
            ASSERT_TRUE(panel->webView->isLoading());
            // 35 s into the load nothing is lost yet; at 61 s the whole load is past its bound.
            queue.advance(35);
            EXPECT_TRUE(lost.empty());
            queue.advance(c.later - 35);
        }
        ASSERT_TRUE(queue.runUntil([&] { return !lost.empty(); }, 10));
        settle();
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_EQ(lost[0]->errorCode(), 107);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(panel->webView->isLoading());
    }
}
