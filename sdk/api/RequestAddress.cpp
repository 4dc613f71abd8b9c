#include "sdk/api/RequestAddress.hpp"

#include "platform/foundation/RunReset.hpp"

#include <mutex>
#include <utility>

namespace vorek {
namespace {
struct UnparsedAddress {
    std::mutex mutex;
    std::optional<std::string> text;
};
UnparsedAddress& unparsedAddress() {
    static UnparsedAddress* kept = [] {
        auto* made = new UnparsedAddress();
        platform::RunReset::registerHook("vorek.RequestAddress", [] { (void)takeUnparsedRequestAddress(); });
        return made;
    }();
    return *kept;
}
} // namespace

std::optional<platform::URL> parseRequestAddress(const std::string& text) {
    auto url = platform::URL::fromString(text);
    auto& kept = unparsedAddress();
    std::lock_guard lock(kept.mutex);
    kept.text = url ? std::nullopt : std::optional<std::string>(text);
    return url;
}

std::optional<std::string> takeUnparsedRequestAddress() {
    auto& kept = unparsedAddress();
    std::lock_guard lock(kept.mutex);
    return std::exchange(kept.text, std::nullopt);
}

} // namespace vorek
