/*
 * Gives UI tests a window with a plain host screen, and the means to launch the SDK or open one
 * scene over it. Tests then drive the screen with text commands and compare its text rendering.
 * Nearly every step ends by advancing the main queue, because presentations and callbacks queued
 * there must run before the screen is read. Launches point at the simulator's address, and their
 * callbacks record into the fixture's own member.
 */
#include "ScreenFixture.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/VorekLaunchModel.hpp"

#include <sstream>

namespace testsupport {

namespace {

// A final line break adds no extra line, so texts that differ only in that compare as equal.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class HostScreen : public platform::ViewController {
public:
    void loadView() override {
        auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
        setView(root);
        title = "Host";
    }
};

} // namespace

// Returns an empty string for equal texts, otherwise every line marked as common, added or
// removed. Expected "a\nb" against actual "a\nc" gives "  a", "+ c", "- b": on a tie the added
// line comes first.
std::string lineDiff(const std::string& expected, const std::string& actual) {
    auto a = splitLines(expected);
    auto b = splitLines(actual);
    // Longest common subsequence of lines: small renderings, so the plain table is enough.
    std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    // Filled from the end, so lcs[i][j] is the longest common run of lines left from a[i] and b[j]
    // onward. The extra row and column stay zero for an exhausted side.
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::string out;
    bool differs = false;
    std::size_t i = 0, j = 0;
    // The table tells which side to step over without losing common lines. The bounds are tested
    // before each read of the table, so neither index goes past its extra row or column.
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            out += "  " + a[i] + "\n";
            ++i, ++j;
        } else if (j < b.size() && (i == a.size() || lcs[i][j + 1] >= lcs[i + 1][j])) {
            out += "+ " + b[j++] + "\n";
            differs = true;
        } else {
            out += "- " + a[i++] + "\n";
            differs = true;
        }
    }
    return differs ? out : std::string();
}

void ScreenFixture::SetUp() {
    // The base set-up comes first, before any screen exists.
    SimulatorTest::SetUp();
    window = std::make_shared<platform::Window>();
    host = std::make_shared<HostScreen>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    // The driver gets its own way to let the queue catch up, one second of queue time per call.
    driver.settle = [] { platform::MainQueue::shared().advance(1.0); };
    driver.print = [](const std::string& text) { std::printf("%s\n", text.c_str()); };
}

void ScreenFixture::TearDown() {
    // Work still queued runs while the window and host exist, instead of running into the next
    // test.
    settle();
    window.reset();
    host.reset();
}

vorek::LaunchParameters ScreenFixture::launchParameters(std::shared_ptr<vorek::VorekLaunchModel> model) {
    // The callbacks member is captured by reference, so the launched run must not outlast this
    // fixture.
    return hostParameters(host, std::move(model), callbacks, simulator().baseURL());
}

std::shared_ptr<vorek::VorekLaunchModel> ScreenFixture::launchModel(bool registered, bool skipCustomerInput) {
    auto customer = std::make_shared<vorek::LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
    // Only a registered customer carries a profile id and a token; a guest has just the contact
    // details.
    if (registered) {
        customer->setCustomerProfileId(std::string("cust-777"));
        customer->setToken(std::string("tok-mona-5d41402abc4b2a76"));
    }
    auto merchant = std::make_shared<vorek::LaunchMerchantModel>(std::string("1tSa6uxz2nRbgY+b+cZGyA=="),
                                                                 std::string("ORDER-1001"),
                                                                 std::string("9f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    vorek::ChargeItems items{std::make_shared<vorek::ChargeItemsParamsModel>("croissant", "Butter croissant", 35.0, 4),
                             std::make_shared<vorek::ChargeItemsParamsModel>("sourdough", "Sourdough loaf", 90.0, 1)};
    auto model = std::make_shared<vorek::VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(skipCustomerInput);
    return model;
}

void ScreenFixture::launch(std::shared_ptr<vorek::VorekLaunchModel> model) {
    vorek::FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(std::move(model)));
    settle();
}

std::shared_ptr<platform::ViewController> ScreenFixture::openScene(const std::string& storyboard,
                                                                   const std::string& identifier, bool inNavigation) {
    auto board = platform::Storyboard::load(storyboard, vorek::frameworkBundle());
    auto controller = board ? board->instantiateViewController(identifier) : nullptr;
    // A missing storyboard and a missing scene both end here: the test is marked as failed and the
    // caller gets null, which it must check before use.
    if (!controller) {
        ADD_FAILURE() << "no scene \"" << identifier << "\" in storyboard \"" << storyboard << "\"";
        return nullptr;
    }
    std::shared_ptr<platform::ViewController> shown = controller;
    if (inNavigation) shown = platform::NavigationController::create(controller);
    host->present(shown, false, nullptr);
    settle();
    // Returns the scene's own controller even when a navigation controller wraps it on screen.
    return controller;
}

// Follows presentations from the host to the last one, then steps into navigation controllers and
// follows what their top screen presents.
std::shared_ptr<platform::ViewController> ScreenFixture::topController() const {
    std::shared_ptr<platform::ViewController> top = host;
    while (auto presented = top->presentedViewController()) top = presented;
    while (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(top)) {
        auto visible = navigation->topViewController();
        // An empty navigation controller is itself the answer; without the break the loop would
        // not end.
        if (!visible) break;
        top = visible;
        while (auto presented = top->presentedViewController()) top = presented;
    }
    return top;
}

// Stops at the first command that fails, since later ones assume the screen it should have
// produced. The failure message includes the current rendering.
void ScreenFixture::act(std::initializer_list<std::string> lines) {
    for (auto& line : lines) {
        if (!driver.perform(line)) {
            ADD_FAILURE() << "could not: " << line << "\n--- screen ---\n" << rendering();
            return;
        }
    }
}

void ScreenFixture::settle(double seconds) { platform::MainQueue::shared().advance(seconds); }

// Advancing the queue alone does not wait for work that arrives from outside it. The loop waits
// for that work to drain, then advances again, since a reply may queue further steps or start new
// requests. It stops waiting when one round exceeds its limit of 10.
void ScreenFixture::settleWithReplies(double seconds) {
    auto& queue = platform::MainQueue::shared();
    queue.advance(seconds);
    while (queue.hasSourceWork()) {
        if (!queue.runUntil([&] { return !queue.hasSourceWork(); }, 10)) break;
        queue.advance(seconds);
    }
}

std::string ScreenFixture::rendering() const { return platform::inspect::render(); }

// Reports a line-by-line difference, which is easier to read than two full renderings.
void ScreenFixture::expectRendering(const std::string& expected) const {
    auto diff = lineDiff(expected, rendering());
    EXPECT_TRUE(diff.empty()) << "the rendering differs (- expected, + shown):\n" << diff;
}

} // namespace testsupport
