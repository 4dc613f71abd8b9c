/*
 * Checks how URLs are taken apart, built and escaped. URLComponents takes and returns decoded
 * query items and does the escaping itself, whereas URL keeps finished text exactly as given.
 * Parsing yields an empty optional for malformed text, so the tests dereference it directly only
 * for addresses known to parse.
 */
#include "platform/foundation/URLComponents.hpp"

#include <gtest/gtest.h>

using platform::URL;
using platform::URLComponents;
using platform::URLQueryItem;

TEST(URLComponents, QueryItemsAreEncodedWithTheQueryRules) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    // Characters that would change the query's structure or be misread are escaped, such as "&",
    // "=", "+", "%" and "#", while "/", "?", ":" and "@" stay as they are.
    const Case cases[] = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"x&y=z", "x%26y%3Dz"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"a/b?c:d@e", "a/b?c:d@e"},
        {"100%", "100%25"},
        {"#frag", "%23frag"},
    };
    for (const auto& c : cases) {
        auto parts = *URLComponents::fromString("https://gw.example/api");
        parts.setQueryItems(std::vector<URLQueryItem>{{"v", c.value}});
        EXPECT_EQ(parts.string(), "https://gw.example/api?v=" + c.encoded) << c.value;
        // Reading the item back proves that the escaping can be undone: "x&y=z" returns as one
        // value, not as two items.
        auto back = parts.queryItems();
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->size(), 1u) << "a value must never add a query item: " << c.value;
        EXPECT_EQ((*back)[0].value, c.value);
    }
}

TEST(URLComponents, ItemWithoutValueAndEmptyList) {
    auto parts = *URLComponents::fromString("http://h/p");
    // Three states are told apart: an item without a value is written without "=", an empty list
    // still leaves the "?", and no list at all removes it.
    parts.setQueryItems(std::vector<URLQueryItem>{{"flag", std::nullopt}, {"k", "v"}});
    EXPECT_EQ(parts.string(), "http://h/p?flag&k=v");
    parts.setQueryItems(std::vector<URLQueryItem>{});
    EXPECT_EQ(parts.string(), "http://h/p?");
    parts.setQueryItems(std::nullopt);
    EXPECT_EQ(parts.string(), "http://h/p");
}

TEST(URLComponents, TakesAUrlApart) {
    auto parts = URLComponents::fromString("http://127.0.0.1:8080/dodeduvo-api/a%20b?x=1%2B2&y#top");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, "http");
    EXPECT_EQ(parts->host, "127.0.0.1");
    EXPECT_EQ(parts->port, 8080);
    // The path comes back decoded, "%20" as a space, while percentEncodedQuery keeps its escapes;
    // queryItems then turns "1%2B2" into "1+2".
    EXPECT_EQ(parts->path(), "/dodeduvo-api/a b");
    EXPECT_EQ(parts->percentEncodedQuery(), "x=1%2B2&y");
    EXPECT_EQ(parts->queryItems(), (std::vector<URLQueryItem>{{"x", "1+2"}, {"y", std::nullopt}}));
    EXPECT_EQ(parts->fragment, "top");
}

TEST(URL, FinishedUrlKeepsItsEscapes) {
    auto url = URL::fromString("https://h.example/r?redirect=http%3A%2F%2Fx%2Fy&a=b+c");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "https://h.example/r?redirect=http%3A%2F%2Fx%2Fy&a=b+c");
    EXPECT_EQ(url->query(), "redirect=http%3A%2F%2Fx%2Fy&a=b+c");
    EXPECT_EQ(url->host(), "h.example");
}

TEST(URL, RejectsTextThatIsNoUrl) {
    // In order: empty text, a space in the host, an escape without hex digits, raw non-ASCII
    // bytes, and a port that is not a number.
    for (const char* bad : {"", "http://a b", "http://h/%zz", "http://h/caf\xC3\xA9", "http://h:99x/"})
        EXPECT_FALSE(URL::fromString(bad).has_value()) << bad;
    // A relative address without scheme or host is still accepted.
    EXPECT_TRUE(URL::fromString("dodeduvo-api/api/payments/charge").has_value());
}

TEST(URL, AppendingPathComponentAndFileUrls) {
    auto base = *URL::fromString("http://h:1/api");
    EXPECT_EQ(base.appendingPathComponent("a b").absoluteString(), "http://h:1/api/a%20b");
    auto file = URL::fileURL("/tmp/x y/Style.plist");
    EXPECT_TRUE(file.isFileURL());
    // The space in the file path is given and returned unescaped.
    EXPECT_EQ(file.path(), "/tmp/x y/Style.plist");
    EXPECT_EQ(file.lastPathComponent(), "Style.plist");
}
