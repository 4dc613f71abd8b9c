#pragma once
// Classes of transport failure, told apart by the URL-loading domain's codes.
#include <string>

namespace vorek {

enum class NetworkError {
    Unknown,
    NotConnectedToInternet,
    InternationalRoamingOff,
    NotReachedServer,
    ConnectionLost,
    IncorrectDataReturned,
    /// The server's certificate could not be trusted (unknown authority, wrong name, expired).
    ServerCertificateUntrusted,
};

/// The string-table key of the case: "NetworkError_" followed by the case name.
std::string descriptionKey(NetworkError error);
/// The case's localised text.
std::string description(NetworkError error);

} // namespace vorek
