#pragma once
// Builds and takes apart URLs piece by piece. Query items are percent-encoded with the query
// rules: every character a query may not hold is escaped, and "&", "=" (and "#") inside a name
// or value are escaped too, so a value can never add a query item; "+" stays "+".
#include "platform/foundation/URL.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One name-value pair of a query; a pair without value is written as its name alone.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;
    bool operator==(const URLQueryItem&) const = default;
};

class URLComponents {
public:
    URLComponents() = default;
    /// The parts of `text`, or none when it is not a valid URL (see URL::fromString).
    static std::optional<URLComponents> fromString(const std::string& text);
    static URLComponents fromURL(const URL& url);

    std::optional<std::string> scheme;
    std::optional<std::string> user;
    std::optional<std::string> host;
    std::optional<int> port;

    /// The path, decoded; setting it encodes what a path may not hold.
    std::string path() const;
    void setPath(const std::string& path);
    const std::string& percentEncodedPath() const { return path_; }
    void setPercentEncodedPath(std::string path) { path_ = std::move(path); }

    /// The query as written (escapes kept), none when the URL has no "?".
    const std::optional<std::string>& percentEncodedQuery() const { return query_; }
    void setPercentEncodedQuery(std::optional<std::string> query) { query_ = std::move(query); }
    /// The query split at "&" and "=", each name and value decoded ("+" is not a space).
    std::optional<std::vector<URLQueryItem>> queryItems() const;
    /// Replaces the query with `items`, encoded; none removes the query.
    void setQueryItems(const std::optional<std::vector<URLQueryItem>>& items);

    std::optional<std::string> fragment;

    /// The URL text of the parts.
    std::string string() const;
    /// The URL of the parts, or none when they do not form one.
    std::optional<URL> url() const;

private:
    std::string path_;
    std::optional<std::string> query_;
};

/// Percent-escapes what a query item's name or value may not hold.
std::string percentEncodeQueryComponent(const std::string& text);
/// Decodes percent escapes; a malformed escape is kept as written.
std::string percentDecode(const std::string& text);

} // namespace platform
