#pragma once
// The JSON value type of the platform and the library, light enough for any header. Keys keep
// the order in which a record writes them. JsonCoding.hpp (the full JSON library and the strict
// coding helpers) is for .cpp files and for five coding headers that only .cpp files and one
// another include: DateCoding.hpp beside it and the library's ServiceDecoding.hpp,
// EncodableDictionary.hpp, RawValueCoding.hpp and ShippingCall.hpp (PaymentInfoRoad.hpp has it
// through two of them). docs/CONVENTIONS.md keeps that list.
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
