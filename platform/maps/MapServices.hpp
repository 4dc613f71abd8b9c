#pragma once
// The map provider's settings: the API key and the root address of its web services. The host
// (or the launch file) sets both; until then web-service requests fail without being sent. The
// key is a console secret: no console line shows it. Both are cleared when a new run starts.
#include <string>

namespace platform {

class MapServices {
public:
    static void provideAPIKey(const std::string& key);
    /// The key given last; empty until one is given.
    static std::string apiKey();
    /// The root address of the web services ("https://host/"), to which paths such as
    /// "maps/api/geocode/json" are appended.
    static void provideBaseURL(const std::string& url);
    /// The address given last; empty until one is given.
    static std::string baseURL();
};

} // namespace platform
