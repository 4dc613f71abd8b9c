/*
 * Splits URL text into its parts, lets them be changed and joins them again. The path and query
 * are stored in escaped form; their decoded views are computed on each call, and the setters that
 * take plain text encode it. Splitting query items comes before decoding and encoding comes before
 * joining, so an escaped separator stays part of its name or value.
 */
#include "platform/foundation/URLComponents.hpp"

#include <cctype>
#include <cstring>

namespace platform {
namespace {

const char* kHexDigits = "0123456789ABCDEF";

bool isUnreserved(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelim(char c) { return c != '\0' && std::strchr("!$&'()*+,;=", c) != nullptr; }

// What a query item's name or value may hold unescaped: the query's characters less the two
// that split items apart, and less "+", which servers reading the query form-style take for a space.
bool isQueryItemCharacter(char c) {
    if (c == '&' || c == '=' || c == '+') return false;
    return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@' || c == '/' || c == '?';
}
bool isPathCharacter(char c) { return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@' || c == '/'; }

template <class Allowed>
std::string encode(const std::string& text, Allowed allowed) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The caller's predicate decides byte by byte, so each byte of a multi-byte UTF-8
        // character is escaped on its own: "é" becomes "%C3%A9".
        if (allowed(c)) {
            out += c;
        } else {
            auto b = static_cast<unsigned char>(c);
            out += '%';
            out += kHexDigits[b >> 4];
            out += kHexDigits[b & 15];
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isSchemeText(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

} // namespace

std::string percentEncodeQueryComponent(const std::string& text) { return encode(text, isQueryItemCharacter); }

std::string percentDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Fewer than two characters after the "%" cannot form an escape, so "%4" at the end is
        // copied through.
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                // Together with the loop's own step this passes all three characters of the
                // escape, so decoded output is never decoded twice: "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::optional<URLComponents> URLComponents::fromString(const std::string& text) {
    URLComponents parts;
    std::string rest = text;

    // The fragment is cut off first, because a "?" behind "#" belongs to it, and the query next,
    // so that colons and slashes in either cannot be taken for a scheme or an authority.
    // Characters are not checked here; URL::fromString does that before it calls.
    auto hash = rest.find('#');
    if (hash != std::string::npos) {
        parts.fragment = rest.substr(hash + 1);
        rest.erase(hash);
    }
    auto question = rest.find('?');
    if (question != std::string::npos) {
        parts.query_ = rest.substr(question + 1);
        rest.erase(question);
    }
    auto colon = rest.find(':');
    auto firstSlash = rest.find('/');
    // A colon ends a scheme only ahead of the first slash: "a/b:c" is a relative path, while
    // "1a:b" is refused because a scheme starts with a letter.
    if (colon != std::string::npos && (firstSlash == std::string::npos || colon < firstSlash)) {
        std::string scheme = rest.substr(0, colon);
        if (!isSchemeText(scheme)) return std::nullopt;
        parts.scheme = scheme;
        rest.erase(0, colon + 1);
    }
    if (rest.rfind("//", 0) == 0) {
        rest.erase(0, 2);
        auto end = rest.find('/');
        std::string authority = rest.substr(0, end);
        rest = end == std::string::npos ? std::string() : rest.substr(end);
        // The last "@" ends the user part, which keeps any password: "u:p@h" gives user "u:p" and
        // host "h".
        auto at = authority.rfind('@');
        if (at != std::string::npos) {
            parts.user = authority.substr(0, at);
            authority.erase(0, at + 1);
        }
        auto portColon = authority.rfind(':');
        // A "]" behind the last colon means the colon lies inside a bracketed IPv6 address, so
        // "[::1]" has no port and "[::1]:80" has port 80.
        if (portColon != std::string::npos && authority.find(']', portColon) == std::string::npos) {
            std::string port = authority.substr(portColon + 1);
            authority.erase(portColon);
            if (!port.empty()) {
                // Five digits at most keep std::stoi from overflowing. An empty port, as in "h:",
                // is accepted and left unset.
                if (port.size() > 5) return std::nullopt;
                for (char c : port)
                    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
                parts.port = std::stoi(port);
            }
        }
        parts.host = authority;
    }
    parts.path_ = rest;
    return parts;
}

URLComponents URLComponents::fromURL(const URL& url) { return *fromString(url.absoluteString()); }

std::string URLComponents::path() const { return percentDecode(path_); }
// Takes plain text: a "%" is itself escaped, so path() gives back exactly what was set.
void URLComponents::setPath(const std::string& path) { path_ = encode(path, isPathCharacter); }

std::optional<std::vector<URLQueryItem>> URLComponents::queryItems() const {
    if (!query_) return std::nullopt;
    std::vector<URLQueryItem> items;
    // An empty query holds no items; the loop below would make one with an empty name.
    if (query_->empty()) return items;
    std::size_t start = 0;
    // The start may equal the size, so a trailing "&" yields a last item with an empty name.
    while (start <= query_->size()) {
        auto amp = query_->find('&', start);
        std::string piece = query_->substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // Only the first "=" splits, so "a=b=c" is name "a" with value "b=c".
        auto eq = piece.find('=');
        if (eq == std::string::npos) {
            items.push_back({percentDecode(piece), std::nullopt});
        } else {
            items.push_back({percentDecode(piece.substr(0, eq)), percentDecode(piece.substr(eq + 1))});
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return items;
}

void URLComponents::setQueryItems(const std::optional<std::vector<URLQueryItem>>& items) {
    if (!items) {
        query_.reset();
        return;
    }
    std::string query;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (i > 0) query += '&';
        query += percentEncodeQueryComponent(item.name);
        // No value writes "a", an empty value writes "a=". An empty list leaves an empty query,
        // which still shows as "?".
        if (item.value) query += '=' + percentEncodeQueryComponent(*item.value);
    }
    query_ = query;
}

std::string URLComponents::string() const {
    std::string out;
    if (scheme) out += *scheme + ":";
    if (host) {
        out += "//";
        if (user) out += *user + "@";
        out += *host;
        if (port) out += ":" + std::to_string(*port);
        // Without the slash a relative path would run into the host: "h" and "p" must give
        // "//h/p".
        if (!path_.empty() && path_.front() != '/') out += '/';
    }
    out += path_;
    if (query_) out += "?" + *query_;
    if (fragment) out += "#" + *fragment;
    return out;
}

// The public fields are written as they stand, so an unescaped space in one makes this none.
std::optional<URL> URLComponents::url() const { return URL::fromString(string()); }

} // namespace platform
