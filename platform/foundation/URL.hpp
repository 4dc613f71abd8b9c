#pragma once
// A URL, kept exactly as the text it was made from: a finished URL is never decoded or
// re-encoded. Made from text only when every character is one a URL may hold (percent escapes
// included); build URLs from parts with URLComponents.
#include <optional>
#include <string>

namespace platform {

class URL {
public:
    /// The URL of `text`, or none when the text is empty or holds a character a URL may not
    /// hold (a space, a non-ASCII character, a bad percent escape).
    static std::optional<URL> fromString(const std::string& text);
    /// A file URL for a filesystem path.
    static URL fileURL(const std::string& path);

    const std::string& absoluteString() const { return text_; }
    /// The scheme in lower case, or empty for a relative reference.
    std::string scheme() const;
    std::optional<std::string> host() const;
    std::optional<int> port() const;
    /// The path, percent escapes decoded.
    std::string path() const;
    /// The query as written (escapes kept), without the "?".
    std::optional<std::string> query() const;
    std::optional<std::string> fragment() const;
    bool isFileURL() const { return scheme() == "file"; }
    /// The last path component, decoded.
    std::string lastPathComponent() const;
    /// This URL with `component` (percent-encoded as a path segment) added to its path.
    URL appendingPathComponent(const std::string& component) const;

    bool operator==(const URL& other) const { return text_ == other.text_; }

private:
    explicit URL(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

} // namespace platform
