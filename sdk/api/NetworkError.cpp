#include "sdk/api/NetworkError.hpp"

#include "sdk/api/NetworkErrorMapping.hpp"
#include "sdk/core/Localized.hpp"

namespace vorek {

NetworkError makeNetworkError(const platform::NetError& error) {
    if (error.domain != platform::URLErrorDomain) return NetworkError::Unknown;
    switch (error.code) {
    case -1009: return NetworkError::NotConnectedToInternet;
    case -1018: return NetworkError::InternationalRoamingOff;
    case -1001:
    case -1003:
    case -1004:
    case -1006: return NetworkError::NotReachedServer;
    case -1005: return NetworkError::ConnectionLost;
    case -1000:
    case -1002:
    case -1008:
    case -1010:
    case -1011:
    case -1014:
    case -1015:
    case -1016:
    case -1017:
    case -1100:
    case -1101:
    case -1103: return NetworkError::IncorrectDataReturned;
    case -1201:
    case -1202:
    case -1203:
    case -1204:
    case -1205:
    case -1206: return NetworkError::ServerCertificateUntrusted;
    default: return NetworkError::Unknown;
    }
}

std::string descriptionKey(NetworkError error) {
    switch (error) {
    case NetworkError::Unknown: return "NetworkError_Unknown";
    case NetworkError::NotConnectedToInternet: return "NetworkError_NotConnectedToInternet";
    case NetworkError::InternationalRoamingOff: return "NetworkError_InternationalRoamingOff";
    case NetworkError::NotReachedServer: return "NetworkError_NotReachedServer";
    case NetworkError::ConnectionLost: return "NetworkError_ConnectionLost";
    case NetworkError::IncorrectDataReturned: return "NetworkError_IncorrectDataReturned";
    case NetworkError::ServerCertificateUntrusted: return "NetworkError_ServerCertificateUntrusted";
    }
    return "NetworkError_Unknown";
}

std::string description(NetworkError error) { return Localized::getString(descriptionKey(error)); }

} // namespace vorek
