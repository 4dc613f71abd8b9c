/*
 * Holds the map key and the root address in two function-local ProviderKey objects, each built,
 * and its reset hook registered, on first use.
 */
#include "platform/maps/MapServices.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/maps/ProviderKey.hpp"

namespace platform {
namespace {
ProviderKey& mapsKey() {
    static ProviderKey k("platform.MapServices");
    return k;
}
ProviderKey& base() {
    static ProviderKey b("platform.MapServices.baseURL");
    return b;
}
} // namespace

void MapServices::provideAPIKey(const std::string& value) {
    // Registered as a secret before it is stored, so no caller can read the key earlier.
    Console::addSecret(value);
    mapsKey().set(value);
}

std::string MapServices::apiKey() { return mapsKey().get(); }

void MapServices::provideBaseURL(const std::string& url) { base().set(url); }

std::string MapServices::baseURL() { return base().get(); }

} // namespace platform
