#pragma once
// Strict keyed coding of records, for .cpp files only.
//
// Decoding: a present key of the wrong type fails the whole record; an absent key and a null
// value are the same; a required key that is absent (or null) fails. Integers accept a JSON
// number only when it is integral and in range. Records decode from objects only.
// Encoding: absent optionals are left out; a number that is not finite fails the encoding.
//
// A record T provides `void to_json(Json&, const T&)` and `void from_json(const Json&, T&)` in its
// own namespace, written with `put`, `putOptional`, `required` and `optional` below. Reference
// records are held as std::shared_ptr<T> and coded the same way. Call `decode<T>` and `encode`
// at the edge: they catch every failure and return it as a value.
#include "platform/foundation/Expected.hpp"
#include "platform/foundation/Json.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::coding {

/// Thrown inside decoding only; `decode` turns it into a DecodingError.
struct DecodeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct EncodeFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct Strict;  // Strict<T>::get(const Json&) -> T, throws DecodeFailure

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <>
struct Strict<std::string> {
    static std::string get(const Json& j) {
        if (!j.is_string()) throw DecodeFailure("expected a string");
        return j.get<std::string>();
    }
};
template <>
struct Strict<bool> {
    static bool get(const Json& j) {
        if (!j.is_boolean()) throw DecodeFailure("expected a boolean");
        return j.get<bool>();
    }
};
template <>
struct Strict<double> {
    static double get(const Json& j) {
        if (!j.is_number()) throw DecodeFailure("expected a number");
        return j.get<double>();
    }
};
template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct Strict<I> {
    static I get(const Json& j) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) throw DecodeFailure("integer out of range");
            return static_cast<I>(v);
        }
        if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
                throw DecodeFailure("integer out of range");
            return static_cast<I>(v);
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // The upper bound 2^digits is exact; the largest value itself may round up to it.
            if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<I>::min()) ||
                d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
                throw DecodeFailure("expected an integer");
            return static_cast<I>(d);
        }
        throw DecodeFailure("expected an integer");
    }
};
template <>
struct Strict<Json> {
    static Json get(const Json& j) { return j; }
};
template <class T>
struct Strict<std::vector<T>> {
    static std::vector<T> get(const Json& j) {
        if (!j.is_array()) throw DecodeFailure("expected an array");
        std::vector<T> out;
        out.reserve(j.size());
        std::size_t index = 0;
        for (const auto& element : j) {
            try {
                out.push_back(Strict<T>::get(element));
            } catch (const DecodeFailure& f) {
                throw DecodeFailure("[" + std::to_string(index) + "]: " + f.what());
            }
            ++index;
        }
        return out;
    }
};
template <class T>
struct Strict<std::map<std::string, T>> {
    static std::map<std::string, T> get(const Json& j) {
        if (!j.is_object()) throw DecodeFailure("expected an object");
        std::map<std::string, T> out;
        for (auto it = j.begin(); it != j.end(); ++it) out.emplace(it.key(), Strict<T>::get(it.value()));
        return out;
    }
};
template <class T>
struct Strict<std::shared_ptr<T>> {
    static std::shared_ptr<T> get(const Json& j) { return std::make_shared<T>(Strict<T>::get(j)); }
};
// Records (and enumerations with their own from_json).
template <class T>
struct Strict {
    static T get(const Json& j) {
        if constexpr (std::is_class_v<T>) {
            if (!j.is_object()) throw DecodeFailure("expected an object");
        }
        T value{};
        from_json(j, value);
        return value;
    }
};

/// Reads a required key.
template <class T>
void required(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) throw DecodeFailure(std::string("missing key \"") + key + "\"");
    try {
        out = Strict<T>::get(*it);
    } catch (const DecodeFailure& f) {
        throw DecodeFailure(std::string("\"") + key + "\": " + f.what());
    }
}

/// Reads an optional key: absent and null leave `out` empty; a wrong type fails.
template <class T>
void optional(const Json& j, const char* key, std::optional<T>& out) {
    out.reset();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        out = Strict<T>::get(*it);
    } catch (const DecodeFailure& f) {
        throw DecodeFailure(std::string("\"") + key + "\": " + f.what());
    }
}

/// Reads an optional reference record: absent and null leave `out` null.
template <class T>
void optional(const Json& j, const char* key, std::shared_ptr<T>& out) {
    out.reset();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        out = Strict<std::shared_ptr<T>>::get(*it);
    } catch (const DecodeFailure& f) {
        throw DecodeFailure(std::string("\"") + key + "\": " + f.what());
    }
}

template <class T>
Json toJson(const T& value);
template <class T>
Json toJson(const std::vector<T>& values);
template <class T>
Json toJson(const std::shared_ptr<T>& value);

template <class T>
Json toJsonValue(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) throw EncodeFailure("number is not finite");
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T> || std::is_same_v<T, Json>) {
        return Json(value);
    } else {
        return toJson(value);
    }
}
template <class T>
Json toJson(const std::vector<T>& values) {
    Json arr = Json::array();
    for (const auto& v : values) arr.push_back(toJsonValue(v));
    return arr;
}
template <class T>
Json toJson(const std::shared_ptr<T>& value) {
    return value ? toJsonValue(*value) : Json(nullptr);
}
template <class T>
Json toJson(const T& value) {
    Json j;
    to_json(j, value);
    return j;
}

/// Writes a key always.
template <class T>
void put(Json& j, const char* key, const T& value) {
    j[key] = toJsonValue(value);
}
/// Writes a key only when the value is present.
template <class T>
void putOptional(Json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = toJsonValue(*value);
}
template <class T>
void putOptional(Json& j, const char* key, const std::shared_ptr<T>& value) {
    if (value) j[key] = toJsonValue(*value);
}

/// Decodes a record from a JSON value; never throws.
template <class T>
Expected<T, DecodingError> decode(const Json& j) {
    try {
        return Strict<T>::get(j);
    } catch (const std::exception& e) {
        return unexpected(DecodingError{e.what()});
    }
}

/// How deeply arrays and objects may nest in JSON text that is read. Deeper text is refused as
/// not valid JSON: working on such a value would exhaust the stack.
inline constexpr std::size_t maxJsonNestingDepth = 512;

/// Whether `text` opens more than `limit` arrays and objects inside one another (text inside
/// strings does not count).
inline bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

/// Parses JSON text, top-level fragments allowed; a discarded value when the text is not JSON or
/// nests deeper than maxJsonNestingDepth. Never throws.
inline Json parseJson(std::string_view text) {
    if (nestsDeeperThan(text, maxJsonNestingDepth)) return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

/// Parses bytes and decodes a record from them; never throws.
template <class T>
Expected<T, DecodingError> decode(std::string_view bytes) {
    Json j = parseJson(bytes);
    if (j.is_discarded()) return unexpected(DecodingError{"data is not valid JSON"});
    return decode<T>(j);
}

/// Encodes a record; never throws. Non-finite numbers fail.
template <class T>
Expected<Json, EncodingError> encode(const T& value) {
    try {
        Json j = toJsonValue(value);
        return j;
    } catch (const std::exception& e) {
        return unexpected(EncodingError{e.what()});
    }
}

} // namespace platform::coding
