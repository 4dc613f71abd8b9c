#pragma once
// The API key that the place search use for the map provider's web services.
#include <string>

namespace platform {

class PlacesClient {
public:
    static void provideAPIKey(const std::string& key);
    /// The key given last; empty until one is given.
    static std::string apiKey();
};

} // namespace platform
