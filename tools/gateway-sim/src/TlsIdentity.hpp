#pragma once
// A certificate authority and a server certificate signed by it, made fresh in memory, so the
// simulator can serve HTTPS that a client trusts only when told to trust that authority.
#include <string>

namespace gatewaysim {

struct TlsIdentity {
    /// The authority's certificate (PEM): what a client must trust.
    std::string authorityCertificatePem;
    /// The server's certificate (PEM), for 127.0.0.1 and localhost, signed by the authority.
    std::string certificatePem;
    /// The server's private key (PEM).
    std::string privateKeyPem;

    /// A new authority and server certificate, valid for a day. Empty texts when OpenSSL fails.
    static TlsIdentity generate();
};

} // namespace gatewaysim
