#pragma once
// Pieces of the rows' descriptions: a quoted field and a flag.
#include <optional>
#include <string>

namespace vorek::rowtext {

inline std::string quoted(const char* name, const std::optional<std::string>& text) {
    return std::string(name) + "=\"" + text.value_or("") + "\"";
}
inline std::string flag(const char* name, bool value) { return std::string(name) + "=" + (value ? "true" : "false"); }

} // namespace vorek::rowtext
