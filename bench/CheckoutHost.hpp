#pragma once
// A host app for the benchmarks: a key window with a host screen, launches of the ordinary
// checkout against the loopback simulator, a payment on the checkout and its close, driven the
// way a person would through platform/inspect.
#include "sdk/launch/FrameworkHelper.hpp"

#include <memory>
#include <string>

namespace gatewaysim {
class GatewaySimulator;
}
namespace platform {
class Window;
}

namespace bench {

/// The benchmarks' simulator: started on first use on an ephemeral loopback port, answering
/// uncompressed.
gatewaysim::GatewaySimulator& simulator();
/// Ends the benchmarks' network traffic before the process exits: replies still owed are dropped,
/// what was sent runs out, and the simulator (if started) stops while what it reads still exists.
void stopSimulator();

class CheckoutHost {
public:
    CheckoutHost();
    ~CheckoutHost();

    /// Launches the checkout for the order `reference` (with 3-D Secure for cards when
    /// `threeDS`) and returns once it is shown with its payment methods listed; false when it did
    /// not get there within ten seconds.
    bool launch(const std::string& reference = "ORDER-1001", bool threeDS = false);
    /// Pays the shown checkout by cash on delivery and returns once the library has closed
    /// itself and the host has the charge; false when that did not happen.
    bool payAndClose();
    /// Pays the shown checkout with the saved Visa card and its CVV through the issuer's 3-D
    /// Secure step, and returns once the library has closed itself and the host has the charge.
    bool payByCardAndClose();
    /// The host's results so far.
    std::size_t charges() const { return charges_; }
    const std::shared_ptr<platform::ViewController>& hostScreen() const { return host_; }

private:
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::ViewController> host_;
    vorek::LaunchParameters parameters_;
    std::size_t charges_ = 0;
    std::size_t failures_ = 0;
};

} // namespace bench
