/*
 * Adds query items to a URL and reads them back by splitting it into components, so both
 * directions share one parser.
 */
#include "sdk/api/URLExtensions.hpp"

#include "platform/foundation/URLComponents.hpp"

namespace vorek {

void appendQueryItem(platform::URL& url, const std::string& key, const std::optional<std::string>& value) {
    auto components = platform::URLComponents::fromString(url.absoluteString());
    if (!components) return;
    // A URL without a query gives no list, so the first item starts an empty one.
    auto items = components->queryItems().value_or(std::vector<platform::URLQueryItem>{});
    items.push_back({key, value});
    components->setQueryItems(items);
    if (auto rebuilt = components->url()) url = *rebuilt;
}

std::optional<std::string> valueOf(const platform::URL& url, const std::string& name) {
    auto components = platform::URLComponents::fromString(url.absoluteString());
    if (!components) return std::nullopt;
    auto items = components->queryItems();
    if (!items) return std::nullopt;
    // The first match ends the search even without a value: "a" in "?a&a=1" gives absent, not "1".
    for (const auto& item : *items)
        if (item.name == name) return item.value;
    return std::nullopt;
}

} // namespace vorek
