#include "platform/maps/MapServices.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/maps/ProviderKey.hpp"

namespace platform {
namespace {
ProviderKey& key() {
    static ProviderKey k("platform.MapServices");
    return k;
}
ProviderKey& base() {
    static ProviderKey b("platform.MapServices.baseURL");
    return b;
}
} // namespace

void MapServices::provideAPIKey(const std::string& value) {
    Console::addSecret(value);
    key().set(value);
}

std::string MapServices::apiKey() { return key().get(); }

void MapServices::provideBaseURL(const std::string& url) { base().set(url); }

std::string MapServices::baseURL() { return base().get(); }

} // namespace platform
