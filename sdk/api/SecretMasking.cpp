#include "sdk/api/SecretMasking.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URLComponents.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace vorek {
namespace {

std::string normalized(const std::string& name) {
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c)) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Runs of 13 to 19 digits (single spaces or dashes between them allowed) read like card numbers.
std::string maskCardNumbers(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i, digits = 0, lastDigitEnd = i;
        while (end < text.size()) {
            if (std::isdigit(static_cast<unsigned char>(text[end]))) {
                ++digits;
                lastDigitEnd = ++end;
            } else if ((text[end] == ' ' || text[end] == '-') && end + 1 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
                ++end;
            } else {
                break;
            }
        }
        if (digits >= 13 && digits <= 19) out += SecretMasking::mask;
        else out.append(text, i, lastDigitEnd - i);
        i = lastDigitEnd;
    }
    return out;
}

// Credentials after an authorisation scheme word.
std::string maskCredentials(const std::string& text) {
    std::string out = text;
    for (const char* scheme : {"Bearer ", "bearer ", "Basic ", "basic "}) {
        std::size_t pos = 0;
        while ((pos = out.find(scheme, pos)) != std::string::npos) {
            std::size_t start = pos + std::strlen(scheme);
            std::size_t end = out.find_first_of(" \t\r\n\"',;", start);
            if (end == std::string::npos) end = out.size();
            if (end > start && out.compare(start, end - start, SecretMasking::mask) != 0) out.replace(start, end - start, SecretMasking::mask);
            pos = start;
        }
    }
    return out;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool endsPairValue(char c) { return c == '"' || c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || isSpace(c); }

// A name written in free text that carries a secret.
bool namesSecretInText(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* part : {"token", "password", "passwd", "cvv", "cvc", "cvn", "cardnumber", "card_number", "securekey",
                             "secure_key", "secret", "apikey", "api_key", "otp", "authorization", "cookie"})
        if (contains(lower, part)) return true;
    return false;
}

// "name": "value", "name":123 and name=value pairs whose name carries a secret: the value is
// masked. One pass over the text, so a long body costs no more than reading it.
std::string maskSecretPairs(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (!isNameCharacter(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t start = i;
        while (i < n && isNameCharacter(text[i])) ++i;
        out.append(text, start, i - start);
        if (!namesSecretInText(std::string_view(text).substr(start, i - start))) continue;
        std::size_t j = i;
        if (j < n && (text[j] == '"' || text[j] == '\'')) ++j;
        while (j < n && isSpace(text[j])) ++j;
        if (j == n || (text[j] != ':' && text[j] != '=')) continue;
        ++j;
        while (j < n && isSpace(text[j])) ++j;
        if (j < n && text[j] == '"') ++j;
        out.append(text, i, j - i);
        out += SecretMasking::mask;
        while (j < n && !endsPairValue(text[j])) ++j;
        i = j;
    }
    return out;
}

} // namespace

const std::string SecretMasking::mask = "***";

bool SecretMasking::isSecretName(const std::string& name) {
    std::string n = normalized(name);
    if (n == "key" || n == "pin" || n == "pan" || n == "cardno") return true;
    for (const char* part : {"token", "password", "passwd", "cvv", "cvc", "cvn", "cardnumber", "securekey", "secretkey",
                             "secret", "apikey", "otp", "authorization", "cookie"})
        if (contains(n, part)) return true;
    return false;
}

platform::Json SecretMasking::maskJson(const platform::Json& json) {
    if (json.is_object()) {
        platform::Json out = platform::Json::object();
        for (auto it = json.begin(); it != json.end(); ++it)
            out[it.key()] = isSecretName(it.key()) && !it->is_null() ? platform::Json(mask) : maskJson(it.value());
        return out;
    }
    if (json.is_array()) {
        platform::Json out = platform::Json::array();
        for (const auto& element : json) out.push_back(maskJson(element));
        return out;
    }
    if (json.is_string()) return platform::Json(maskCardNumbers(maskCredentials(json.get<std::string>())));
    if (json.is_number_integer() || json.is_number_unsigned()) {
        std::string digits = json.dump();
        if (maskCardNumbers(digits) != digits) return platform::Json(mask);
    }
    return json;
}

std::string SecretMasking::jsonText(const platform::Json& json) {
    return maskJson(json).dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

std::string SecretMasking::headersText(const std::optional<platform::HttpHeaders>& headers) {
    std::string out = "[";
    bool first = true;
    for (const auto& [name, value] : headers.value_or(platform::HttpHeaders{})) {
        out += (first ? "\"" : ", \"") + name + "\": \"" + (isSecretName(name) ? mask : text(value)) + "\"";
        first = false;
    }
    return out + "]";
}

std::string SecretMasking::url(const std::string& url) {
    auto queryStart = url.find('?');
    if (queryStart == std::string::npos) return maskCardNumbers(url);
    auto fragmentStart = url.find('#', queryStart);
    std::string query = url.substr(queryStart + 1, fragmentStart == std::string::npos ? std::string::npos : fragmentStart - queryStart - 1);
    std::string out;
    std::size_t pos = 0;
    while (pos <= query.size()) {
        auto amp = query.find('&', pos);
        std::string item = query.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        auto eq = item.find('=');
        if (eq != std::string::npos && isSecretName(platform::percentDecode(item.substr(0, eq)))) item = item.substr(0, eq + 1) + mask;
        out += (pos == 0 ? "" : "&") + item;
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    std::string rest = fragmentStart == std::string::npos ? "" : url.substr(fragmentStart);
    return maskCardNumbers(url.substr(0, queryStart + 1) + out + rest);
}

std::string SecretMasking::text(const std::string& text) {
    auto trimmed = text.find_first_not_of(" \t\r\n");
    if (trimmed != std::string::npos && (text[trimmed] == '{' || text[trimmed] == '[')) {
        platform::Json json = platform::coding::parseJson(text);
        if (!json.is_discarded()) return jsonText(json);
    }
    return maskCardNumbers(maskSecretPairs(maskCredentials(text)));
}

std::string SecretMasking::responseDescription(const platform::HttpResponse& response) {
    std::string out = "[Request]: " + platform::methodName(response.method) + " " + url(response.url) + "\n";
    out += "[Request Body]: " + (response.requestBody ? text(*response.requestBody) : std::string("None")) + "\n";
    out += "[Response]: ";
    if (response.statusCode) {
        out += "[Status Code]: " + std::to_string(*response.statusCode) + " [Headers]: " + headersText(response.headers);
    } else {
        out += "None";
    }
    out += "\n[Response Body]: " + (response.data && !response.data->empty() ? text(*response.data) : std::string("None"));
    out += response.error ? "\n[Result]: failure: " + text(response.error->text()) : std::string("\n[Result]: success");
    return out;
}

} // namespace vorek
