/*
 * Checks text before it becomes a URL and derives the parts on demand. Only the text is stored, so
 * each accessor parses it again through URLComponents. Methods that build a new URL percent-encode
 * the raw bytes they are given and leave the existing object unchanged.
 */
#include "platform/foundation/URL.hpp"

#include "platform/foundation/URLComponents.hpp"

#include <cctype>
#include <cstring>

namespace platform {
namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isUrlCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // strchr also matches the string's closing NUL, so a NUL byte has to be ruled out separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

bool isPathSegmentCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::strchr("-._~!$&'()*+,;=:@", c) != nullptr && c != '\0';
}

} // namespace

std::optional<URL> URL::fromString(const std::string& text) {
    if (text.empty()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!isUrlCharacter(c)) return std::nullopt;
        // An escape needs two hex digits after the "%": "%4" at the end of the text and "%G1" are
        // both refused.
        if (c == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2]))) return std::nullopt;
    }
    if (!URLComponents::fromString(text)) return std::nullopt;
    return URL(text);
}

URL URL::fileURL(const std::string& path) {
    std::string encoded;
    for (char c : path) {
        // "%", "?" and "#" are not in the allowed set, so a file name holding them cannot start an
        // escape, a query or a fragment; "50%" becomes "50%25".
        if (c == '/' || isPathSegmentCharacter(c)) {
            encoded += c;
        } else {
            static const char* digits = "0123456789ABCDEF";
            auto b = static_cast<unsigned char>(c);
            encoded += '%';
            // The high four bits give the first digit and the low four the second: a space, byte
            // 0x20, becomes "%20".
            encoded += digits[b >> 4];
            encoded += digits[b & 15];
        }
    }
    return URL("file://" + encoded);
}

std::string URL::scheme() const {
    auto parts = URLComponents::fromString(text_);
    return parts && parts->scheme ? *parts->scheme : std::string();
}
std::optional<std::string> URL::host() const { return URLComponents::fromString(text_)->host; }
std::optional<int> URL::port() const { return URLComponents::fromString(text_)->port; }
std::string URL::path() const { return URLComponents::fromString(text_)->path(); }
std::optional<std::string> URL::query() const { return URLComponents::fromString(text_)->percentEncodedQuery(); }
std::optional<std::string> URL::fragment() const { return URLComponents::fromString(text_)->fragment; }

// Trailing slashes are dropped first, so "/a/b/" gives "b"; the root path "/" is returned as it
// is.
std::string URL::lastPathComponent() const {
    std::string p = path();
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    auto slash = p.rfind('/');
    return slash == std::string::npos || p == "/" ? p : p.substr(slash + 1);
}

URL URL::appendingPathComponent(const std::string& component) const {
    auto parts = *URLComponents::fromString(text_);
    std::string encoded;
    for (char c : component) {
        // A slash is kept, so "a/b" adds two segments.
        if (isPathSegmentCharacter(c) || c == '/') {
            encoded += c;
        } else {
            static const char* digits = "0123456789ABCDEF";
            auto b = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += digits[b >> 4];
            encoded += digits[b & 15];
        }
    }
    std::string path = parts.percentEncodedPath();
    if (!path.empty() && path.back() != '/') path += '/';
    if (path.empty() && parts.host) path.push_back('/');
    parts.setPercentEncodedPath(path + encoded);
    return URL(parts.string());
}

} // namespace platform
