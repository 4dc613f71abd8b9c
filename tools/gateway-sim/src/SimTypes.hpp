#pragma once
// What a route handler sees of a request and what it answers.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gatewaysim {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// One request as the simulator received it (also what it records).
struct RecordedRequest {
    std::string method;
    /// The path without the query, as sent (leading "/").
    std::string path;
    /// The raw query text, without "?" (escapes kept).
    std::string query;
    /// The decoded query items in order.
    std::vector<std::pair<std::string, std::string>> queryItems;
    Headers headers;
    std::string body;

    /// The first header of that name (case-insensitive).
    std::optional<std::string> header(const std::string& name) const;
    /// The first query item of that name.
    std::optional<std::string> queryValue(const std::string& name) const;
};

/// A reply: scripted by a test or produced by a handler.
struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// Seconds to wait before answering.
    double delaySeconds = 0;
    /// Send the headers, then close the connection without the body.
    bool dropConnection = false;
    /// Extra reply headers (a redirect's Location).
    Headers headers = {};
};

} // namespace gatewaysim
