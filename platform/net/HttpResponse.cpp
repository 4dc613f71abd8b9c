/*
 * Reads the MIME type out of a response's headers and renders the whole exchange as text.
 */
#include "platform/net/HttpResponse.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

std::string HttpResponse::mimeType() const {
    // The first Content-Type header decides, whatever the case of its name: a value of "
    // Application/JSON; charset=utf-8" gives "application/json".
    for (const auto& [name, value] : headers) {
        std::string lower = name;
        // Taking unsigned char matters: std::tolower is undefined for negative values, which a
        // plain char above 127 can be.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower != "content-type") continue;
        std::string mime = value.substr(0, value.find(';'));
        auto first = mime.find_first_not_of(" \t");
        auto last = mime.find_last_not_of(" \t");
        // With nothing but blanks before the semicolon, `first` is npos and the substr below would
        // throw.
        if (first == std::string::npos) return {};
        mime = mime.substr(first, last - first + 1);
        std::transform(mime.begin(), mime.end(), mime.begin(), [](unsigned char c) { return std::tolower(c); });
        return mime;
    }
    return {};
}

std::string HttpResponse::debugDescription() const {
    std::string out = "[Request]: " + methodName(method) + " " + url + "\n";
    out += "[Request Body]: " + (requestBody ? *requestBody : std::string("None")) + "\n";
    out += "[Response]: ";
    if (statusCode) {
        out += "[Status Code]: " + std::to_string(*statusCode) + " [Headers]:";
        for (const auto& [name, value] : headers) out += " " + name + ": " + value + ";";
    } else {
        out += "None";
    }
    // An absent body and an empty one both print as "None", so this text cannot tell them apart.
    out += "\n[Response Body]: " + (data ? (data->empty() ? std::string("None") : *data) : std::string("None"));
    if (error) out += "\n[Result]: failure: " + error->text();
    else out += "\n[Result]: success";
    return out;
}

} // namespace platform
