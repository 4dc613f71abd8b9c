#pragma once
// Masks secrets in every text the library writes to the debug console: the Authorization
// value, card numbers, CVVs, secure keys, tokens, passwords, one-time passwords, and the user-info
// and the `key` query value of URLs.
#include "platform/foundation/Json.hpp"
#include "platform/net/HttpResponse.hpp"
#include "platform/net/HttpTypes.hpp"

#include <optional>
#include <string>

namespace vorek {

class SecretMasking {
public:
    /// What a masked value is shown as.
    static const std::string mask;

    /// Whether a field, header or query item of this name carries a secret.
    static bool isSecretName(const std::string& name);
    /// A copy of `json` with every secret value masked (by key, and card-number-like digit runs).
    static platform::Json maskJson(const platform::Json& json);
    /// The compact text of `json`, masked.
    static std::string jsonText(const platform::Json& json);
    /// The header set as one line, secret values masked.
    static std::string headersText(const std::optional<platform::HttpHeaders>& headers);
    /// The URL with its user-info (to its last "@", whatever the password holds), secret query
    /// values and path segments after a secret's name masked.
    static std::string url(const std::string& url);
    /// Any text: JSON is masked by key (a key-value record by the name its "key" gives); other text
    /// by name=value, name: value and "name": value patterns (a value may hold blanks, and a quoted
    /// one escaped quotes), the user-info of addresses (to the last "@" of the address's line, or
    /// of its quoted string), path segments after a secret's name ("/cardToken/<token>"), bearer
    /// credentials and card-number-like digit runs.
    static std::string text(const std::string& text);
    /// The response's request, status, headers and body, masked.
    static std::string responseDescription(const platform::HttpResponse& response);
};

} // namespace vorek
