#pragma once
// Maps libcurl's result codes onto the URL-loading domain's codes.
#include "platform/net/HttpTypes.hpp"

#include <string>

namespace platform {

/// The URL-loading code for a libcurl result code (CURLcode as an int).
long urlErrorCodeForCurl(int curlCode);
/// A failure of the URL-loading domain for a libcurl result, described by curl's message.
NetError netErrorFromCurl(int curlCode, const std::string& detail);

} // namespace platform
