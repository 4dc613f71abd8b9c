#pragma once
// The JSON value type of the platform and the library, light enough for any header. Keys keep
// the order in which a record writes them. Only .cpp files include JsonCoding.hpp (the full
// JSON library and the strict coding helpers).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

using Json = nlohmann::ordered_json;

/// Why a JSON value could not be decoded into a record.
struct DecodingError {
    std::string message;
};

/// Why a record could not be encoded (for instance a number that is not finite).
struct EncodingError {
    std::string message;
};

} // namespace platform
