#pragma once
// The JSON object of an encodable request record, the parameters of a call. For .cpp files only
// (it brings in the full JSON library).
#include "platform/foundation/JsonCoding.hpp"

#include <optional>

namespace vorek {

/// The record's JSON object; absent when encoding fails (a number that is not finite) or the
/// record does not encode to an object.
template <class T>
std::optional<platform::Json> dictionary(const T& record) {
    auto encoded = platform::coding::encode(record);
    if (!encoded || !encoded->is_object()) return std::nullopt;
    return std::move(*encoded);
}

} // namespace vorek
