#pragma once
// How the library tells a platform transport failure's class. Not part of the host's API: a host
// reads the class from the VorekError it receives.
#include "platform/net/HttpTypes.hpp"
#include "sdk/api/NetworkError.hpp"

namespace vorek {

/// The class of a platform failure; anything outside the URL-loading domain is Unknown.
NetworkError makeNetworkError(const platform::NetError& error);

} // namespace vorek
