#include "platform/maps/MapServices.hpp"

#include "platform/maps/ProviderKey.hpp"

namespace platform {
namespace {
ProviderKey& key() {
    static ProviderKey k("platform.MapServices");
    return k;
}
} // namespace

void MapServices::provideAPIKey(const std::string& value) { key().set(value); }

std::string MapServices::apiKey() { return key().get(); }

} // namespace platform
