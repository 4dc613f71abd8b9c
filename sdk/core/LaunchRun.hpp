#pragma once
// The run a launch began with: a copy of the run state (which holds the launch's very customer,
// merchant, cart-line and address objects, so the customer-input screen's entries show in it)
// and of the settings the launch gave the configuration (server address, language, currency,
// 3-D Secure). A launch keeps it on its route to the host; what its screens send is built from
// it, also when the host has closed them and launched another order since.
//
// Inside a `LaunchRun::Scope` the run state and the configuration (`SDKInitializeModel::shared()`,
// `VorekSDKConfigurationManager::shared()`) answer with the scoped launch's copies on that
// thread, so every URL, header and body built there carries that launch's merchant, customer,
// token, language and gateway address. Keep a scope around the building of a request only: a
// launch made while one is open would write its run into the copy.
#include <memory>

namespace vorek {

class SDKInitializeModel;
class VorekSDKConfigurationManager;

class LaunchRun {
public:
    /// The run as the shared run state and configuration hold it now; a launch takes it once it
    /// has set both.
    static std::shared_ptr<const LaunchRun> capture();
    /// The run in scope on this thread; none outside every scope.
    static const LaunchRun* inScope();

    /// Puts `run` in scope on this thread until the scope ends; a null run changes nothing.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<const LaunchRun> run);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<const LaunchRun> run_;
        const LaunchRun* previous_ = nullptr;
    };

    const std::shared_ptr<SDKInitializeModel>& state() const { return state_; }
    const std::shared_ptr<VorekSDKConfigurationManager>& configuration() const { return configuration_; }

private:
    std::shared_ptr<SDKInitializeModel> state_;
    std::shared_ptr<VorekSDKConfigurationManager> configuration_;
};

} // namespace vorek
