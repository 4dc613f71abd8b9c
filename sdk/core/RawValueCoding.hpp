#pragma once
// JSON coding of raw-value enumerations, for .cpp files only: a case is written as its raw value
// and read back from exactly that value; any other value fails the decoding.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/RawValue.hpp"

namespace vorek {

template <class E>
void rawValueToJson(platform::Json& j, E value) {
    j = rawValue(value);
}

template <class E>
void rawValueFromJson(const platform::Json& j, E& value) {
    using Raw = RawValueType<E>;
    Raw raw = platform::coding::Strict<Raw>::get(j);
    auto found = fromRawValue<E>(raw);
    if (!found) throw platform::coding::DecodeFailure("not a valid raw value");
    value = *found;
}

} // namespace vorek
