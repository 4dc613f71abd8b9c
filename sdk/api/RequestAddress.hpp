#pragma once
// The gateway addresses the request builders make: the configured server address followed by an
// endpoint path. One that does not parse goes to the HTTP client as the empty text (nothing is
// sent, and the caller hears error 102); the address that was attempted is kept for the console,
// so that the url: and Request: lines of that call show the slip (a base address without its
// trailing slash, or no URL at all) where a developer looks.
#include "platform/foundation/URL.hpp"

#include <optional>
#include <string>

namespace vorek {

/// `text` as a URL. When it does not parse: none, and `text` is kept as the address the next
/// call with an empty address attempted (until a parse succeeds, or the run is reset).
std::optional<platform::URL> parseRequestAddress(const std::string& text);
/// The address kept by the last parse that failed, if none succeeded since; clears it.
std::optional<std::string> takeUnparsedRequestAddress();

} // namespace vorek
