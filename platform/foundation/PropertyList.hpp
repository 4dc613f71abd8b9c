#pragma once
// Property lists (XML or binary) read into JSON values: dictionaries become objects, arrays
// arrays, strings, booleans, integers and reals keep their kind, dates become numbers of seconds
// since 1970 and data becomes Base64 text.
#include "platform/foundation/Data.hpp"
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>

namespace platform {

class PropertyList {
public:
    /// The value of a property list held in `bytes`; none when the bytes are no property list.
    static std::optional<Json> parse(const Data& bytes);
    /// The value of the property list file at `path`; none when it cannot be read or parsed.
    static std::optional<Json> readFile(const std::string& path);
    /// An XML property list of `value` (objects, arrays, strings, booleans, numbers).
    static Data toXml(const Json& value);
};

} // namespace platform
