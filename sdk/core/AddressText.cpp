/*
 * Joins address parts into one text and takes it apart again, with the separator constant shared
 * by all three functions. Splitting and display search for the bare separator, so the blanks added
 * by join stay: "a" and "b" come back as "a " and " b", and display as "a , b".
 */
#include "sdk/core/AddressText.hpp"

#include "sdk/core/ShippingConstants.hpp"

namespace vorek::address_text {

std::string join(const std::vector<std::optional<std::string>>& parts) {
    const std::string separator = " " + AddressConstants::addressRegex + " ";
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i].value_or("");
    }
    return text;
}

std::vector<std::string> split(const std::string& text) {
    const std::string& separator = AddressConstants::addressRegex;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The separator must not be empty, or start would never move on and the loop would not end.
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is a part even when empty, so empty text gives one part.
    parts.push_back(text.substr(start));
    return parts;
}

std::string toDisplay(const std::string& text) {
    const std::string& separator = AddressConstants::addressRegex;
    std::string out;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.append(text, start, at - start);
        out += ",";
        start = at + separator.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

} // namespace vorek::address_text
