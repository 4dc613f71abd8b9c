#include "platform/maps/PlacesClient.hpp"

#include "platform/maps/ProviderKey.hpp"

namespace platform {
namespace {
ProviderKey& key() {
    static ProviderKey k("platform.PlacesClient");
    return k;
}
} // namespace

void PlacesClient::provideAPIKey(const std::string& value) { key().set(value); }

std::string PlacesClient::apiKey() { return key().get(); }

} // namespace platform
