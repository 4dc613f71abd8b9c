#pragma once
// One fixture for screen tests: a key window with a host screen at its root, the host's four
// callbacks recorded, the gateway simulator on loopback, scenes opened by identifier, the same
// driver as the example host app (tap, type, select, wait), and whole renderings compared with
// an expected text (a line diff on failure).
#include "HostCallbacks.hpp"
#include "SimulatorFixture.hpp"

#include "platform/inspect/Driver.hpp"
#include "platform/uikit/ViewController.hpp"
#include "platform/uikit/Window.hpp"
#include "sdk/launch/FrameworkHelper.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// The lines of `actual` that differ from `expected`, as a unified-style diff ("-" expected,
/// "+" actual); empty when they are equal.
std::string lineDiff(const std::string& expected, const std::string& actual);

class ScreenFixture : public SimulatorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Launch parameters over the host screen, against the simulator, recording into `callbacks`.
    vorek::LaunchParameters launchParameters(std::shared_ptr<vorek::VorekLaunchModel> model);
    /// A launch model for the simulator's seeded merchant and customer ("registered": with the
    /// customer's token; otherwise an anonymous customer).
    std::shared_ptr<vorek::VorekLaunchModel> launchModel(bool registered = true, bool skipCustomerInput = true);
    /// Launches an ordinary checkout.
    void launch(std::shared_ptr<vorek::VorekLaunchModel> model);

    /// The scene `identifier` of `storyboard` in the library's bundle, presented over the host
    /// screen (wrapped in a navigation controller when `inNavigation`); null when the scene or
    /// its class is missing.
    std::shared_ptr<platform::ViewController> openScene(const std::string& storyboard, const std::string& identifier,
                                                        bool inNavigation = true);
    template <class T>
    std::shared_ptr<T> openSceneAs(const std::string& storyboard, const std::string& identifier,
                                   bool inNavigation = true) {
        auto controller = openScene(storyboard, identifier, inNavigation);
        return std::dynamic_pointer_cast<T>(topController());
    }
    /// The top-most screen shown (inside navigation controllers).
    std::shared_ptr<platform::ViewController> topController() const;

    /// Carries out driver actions ("tap Pay", "type Card number = 4111", ...), failing the test
    /// at the first that fails.
    void act(std::initializer_list<std::string> lines);
    bool waitForText(const std::string& text) { return driver.waitForText(text); }
    /// Runs what is queued and lets animations and transitions finish.
    void settle(double seconds = 1.0);
    /// Settles, waiting first for every request in flight to be answered (each answer may start
    /// more; the wait ends when none is left or after ten seconds without one).
    void settleWithReplies(double seconds = 1.0);
    /// The whole rendering of the key window.
    std::string rendering() const;
    /// Expects the whole rendering to equal `expected`, reporting a line diff when it does not.
    void expectRendering(const std::string& expected) const;

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::ViewController> host;
    HostCallbacks callbacks;
    platform::inspect::Driver driver;
};

} // namespace testsupport
