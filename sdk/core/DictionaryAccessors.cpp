/*
 * Turns a JSON object's entry into text, testing its type before reading it, so that mismatched
 * types do not throw.
 */
#include "sdk/core/DictionaryAccessors.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace vorek {

std::string objectForKeyAsString(const platform::Json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return {};
    auto it = dictionary.find(key);
    if (it == dictionary.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_boolean()) return it->get<bool>() ? "1" : "0";
    if (it->is_number_float()) {
        double d = it->get<double>();
        // dump would write 25.0 as "25.0"; whole values become "25", and the bound keeps the cast
        // within range.
        if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return it->dump();
}

} // namespace vorek
