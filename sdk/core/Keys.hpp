#pragma once
// Settings of the library that hold keys for outside services.
#include <string>

namespace vorek {

struct Keys {
    /// The map and places API key: the environment variable VOREK_MAPS_API_KEY, or the host's
    /// own value set with setGoogle; empty unless configured.
    static std::string Google();
    static void setGoogle(std::string key);
};

} // namespace vorek
