#pragma once
// One wallet app of the bundle's list "AppBundleIds": its name is both its label and the URL
// scheme it answers to.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

struct AppID {
    std::optional<std::int64_t> id{};
    /// JSON key "bundleId".
    std::optional<std::string> bundleID{};
    std::optional<std::string> name{};
    std::optional<std::string> image{};

    bool operator==(const AppID&) const = default;
};

void to_json(platform::Json& j, const AppID& value);
void from_json(const platform::Json& j, AppID& value);

} // namespace vorek
