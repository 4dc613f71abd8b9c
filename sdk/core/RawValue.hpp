#pragma once
// Enumerations with raw values. Each enumeration E declares, in its own namespace,
//   RawType rawValue(E);               // the case's raw value (std::string or int)
// and specialises `vorek::EnumCases<E>` with `static constexpr E all[]` (every case, in order).
// `fromRawValue<E>(raw)` then gives the case with exactly that raw value, or none.
#include <optional>
#include <type_traits>
#include <utility>

namespace vorek {

template <class E>
struct EnumCases;  // static constexpr E all[] = {...};

template <class E>
using RawValueType = std::decay_t<decltype(rawValue(std::declval<E>()))>;

/// The case of E whose raw value equals `raw` exactly (case-sensitive, no trimming).
template <class E>
std::optional<E> fromRawValue(const RawValueType<E>& raw) {
    for (E e : EnumCases<E>::all)
        if (rawValue(e) == raw) return e;
    return std::nullopt;
}

} // namespace vorek
