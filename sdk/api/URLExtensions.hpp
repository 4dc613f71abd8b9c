#pragma once
// Query items on URLs: added percent-encoded (so a value can never add or change an item) and
// read back decoded.
#include "platform/foundation/URL.hpp"

#include <optional>
#include <string>

namespace vorek {

/// Appends the item `key`=`value` (the bare name when `value` is absent) after the URL's
/// existing items; a URL that cannot be taken apart or put back together stays unchanged.
void appendQueryItem(platform::URL& url, const std::string& key, const std::optional<std::string>& value);
/// The decoded value of the first query item named exactly `name`; absent when there is none or
/// it has no "=".
std::optional<std::string> valueOf(const platform::URL& url, const std::string& name);

} // namespace vorek
