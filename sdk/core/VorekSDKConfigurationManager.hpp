#pragma once
// The library's settings beyond one order: server address, language, currency, 3-D Secure, and
// the content of the "Configuration" property list of the library's bundle.
#include "platform/foundation/Json.hpp"
#include "sdk/core/GetAddressMode.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

struct ConfigurationFileKeys {
    static inline const std::string serverAddress = "serverAddress";
};

class VorekSDKConfigurationManager {
public:
    /// The one configuration; RunReset returns it to its first state.
    static std::shared_ptr<VorekSDKConfigurationManager> shared();

    VorekSDKConfigurationManager();
    virtual ~VorekSDKConfigurationManager() = default;

    /// Host set-up: sets the server address, the progress HUD's dark mask, the map key and the
    /// keyboard manager, and reads the "Configuration" list of the library's bundle (when found).
    virtual void loadConfigurations(std::optional<std::string> serverAddress);
    /// The address set by the host or the launch (even empty), else the list's "serverAddress"
    /// text, else the empty text.
    virtual std::string getServerAddress() const;
    /// The run's language, "EN" until a launch sets one.
    virtual std::string getAppLanguage() const;
    /// True when the run has no customer or the customer's token is absent or empty.
    virtual bool isAnonymousUser() const;

    /// The "Configuration" list's entries (an object).
    platform::Json configurationsDictionary() const;
    void setConfigurationsDictionary(const platform::Json& dictionary);
    std::optional<std::string> serverAddress;
    std::optional<std::string> appLanguage;
    std::optional<std::string> currency;
    bool enable3Ds = false;
    /// A PEM file of the certificate authorities that sign the gateway's certificate, trusted in
    /// place of the system's (a gateway with its own authority); absent: the system's. Certificates
    /// are always verified.
    std::optional<std::string> certificateAuthorityFile;
    GetAddressMode getAddressMode() const { return GetAddressMode::oldWay; }

private:
    std::shared_ptr<const platform::Json> configurationsDictionary_;
};

} // namespace vorek
