#include "sdk/api/SecretMasking.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/URLComponents.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vorek {
namespace {

std::string normalized(const std::string& name) {
    std::string out;
    for (unsigned char c : name)
        if (std::isalnum(c)) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Parts of a lower-case name that mark its value secret.
constexpr const char* secretNameParts[] = {"token", "password", "passwd", "passcode", "pwd", "pincode", "cvv", "cvc", "cvn",
                                           "securitycode", "verificationcode", "authcode", "cardnumber",
                                           "card_number", "securekey", "secure_key", "secretkey", "secret", "apikey",
                                           "api_key", "mapskey", "maps_key", "otp", "authorization", "cookie", "signature",
                                           "privatekey", "private_key"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `c` is one of `set` (never the NUL that ends it).
bool isOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of one separator a card number may be written with at `i` (space, tab, '+', '.',
// '-', '/', '_', raw or percent-encoded), or 0.
std::size_t separatorAt(const std::string& text, std::size_t i) {
    auto isSeparator = [](int c) { return c == ' ' || c == '\t' || c == '+' || c == '.' || c == '-' || c == '/' || c == '_'; };
    if (isSeparator(static_cast<unsigned char>(text[i]))) return 1;
    if (text[i] == '%' && i + 2 < text.size()) {
        int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
        if (high >= 0 && low >= 0 && isSeparator(high * 16 + low)) return 3;
    }
    return 0;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// What a number's own name says it is, when not a card's: an account's number (a wallet's or
// cash account's `accountNumber`, `sourceAccount`), or a date or time (`creationDate`,
// `expirationTime`, `couponExpiry`). A card's own fields (`cardExpiryDate`) say neither.
enum class NumberName { other, account, date };

NumberName numberNameOf(std::string_view name) {
    const std::string n = normalized(std::string(name));
    if (n.empty() || contains(n, "card")) return NumberName::other;
    if (contains(n, "account")) return NumberName::account;
    if (contains(n, "date") || contains(n, "time") || contains(n, "expir")) return NumberName::date;
    return NumberName::other;
}

// The Luhn check digit every payment card number ends with.
bool passesLuhn(std::string_view digits) {
    int sum = 0;
    bool doubled = false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        int d = *it - '0';
        if (doubled && (d *= 2) > 9) d -= 9;
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// Whether digits are a valid card number: 13 to 19 of them whose Luhn check digit holds. No
// scheme issues 13 digits starting with 1 (the airlines' digit, whose cards have 15): that is a
// time in milliseconds since 1970, from 2001 to 2033.
bool isValidCardNumber(std::string_view digits) {
    if (digits.size() < 13 || digits.size() > 19) return false;
    if (digits.size() == 13 && digits[0] == '1') return false;
    return passesLuhn(digits);
}

// Whether a run of digits holds a valid card number: it is one, or one with its CVV (3 or 4
// digits) run on after it, or with one digit before it.
bool holdsValidCardNumber(std::string_view digits) {
    const std::size_t n = digits.size();
    return isValidCardNumber(digits) || (n > 3 && isValidCardNumber(digits.substr(0, n - 3))) ||
           (n > 4 && isValidCardNumber(digits.substr(0, n - 4))) || (n > 1 && isValidCardNumber(digits.substr(1)));
}

// Whether a run of digits (a decimal number's whole part) under its own name `name` (empty when it
// is no pair's whole value) is masked. A run of 13 to 19 digits is, when it holds a valid card
// number, whatever its name; otherwise too (a card number typed with a wrong digit is still the
// customer's card number), unless its name says it is an account's number, or, with 13 digits, a
// date or a time in milliseconds since 1970. A longer run is masked when written in groups (it may
// hold a card number beside other digits); unbroken it is an identifier.
bool masksDigits(std::string_view digits, bool grouped, std::string_view name) {
    if (digits.size() > 19) return grouped;
    if (digits.size() < 13) return false;
    if (holdsValidCardNumber(digits)) return true;
    switch (numberNameOf(name)) {
    case NumberName::account: return false;
    case NumberName::date: return digits.size() != 13;
    case NumberName::other: break;
    }
    return true;
}

// The name of the pair whose value starts at `i`, its own: a quoted name before a colon
// ("name": 1, "name":"1", {\"name\":1} with quotes escaped in a logged string, 'name': 1) or a
// bare name right before an equals sign (name=1, name="1", a query's or a form's). Empty when
// none: a word and a colon in free text ("account: 1") are no pair, and decide nothing.
std::string_view nameOfValueAt(std::string_view text, std::size_t i) {
    std::size_t k = i;
    auto skipBlanks = [&] {
        while (k > 0 && (text[k - 1] == ' ' || text[k - 1] == '\t')) --k;
    };
    auto skipQuote = [&] {
        if (k == 0 || (text[k - 1] != '"' && text[k - 1] != '\'')) return false;
        --k;
        while (k > 0 && text[k - 1] == '\\') --k;
        return true;
    };
    skipQuote();  // the value's own quote
    const std::size_t valueStart = k;
    skipBlanks();
    if (k == 0 || (text[k - 1] != ':' && text[k - 1] != '=')) return {};
    const bool colon = text[--k] == ':';
    if (!colon && k + 1 != valueStart) return {};  // name = 1: words of free text
    if (colon) skipBlanks();
    const bool quotedName = skipQuote();
    if (colon != quotedName) return {};
    const std::size_t end = k;
    while (k > 0 && isNameCharacter(text[k - 1])) --k;
    if (quotedName && (k == 0 || (text[k - 1] != '"' && text[k - 1] != '\''))) return {};
    return text.substr(k, end - k);
}

// Whether a value that ends at `end` ends there as a whole: the text ends, or a quote, a blank or
// what separates pairs follows.
bool endsValueAt(std::string_view text, std::size_t end) {
    if (end >= text.size()) return true;
    const char c = text[end];
    return std::isspace(static_cast<unsigned char>(c)) || isOneOf(c, "\"'\\,;&)}]");
}

// Card numbers: runs of digits, whatever separators (up to three in a row) stand between them,
// masked as masksDigits says. A decimal number (one ".", and its fraction however long: an amount
// written as 235.10000000000002) is judged by its whole part alone. A run's name is its pair's own
// when the run is that pair's whole value.
std::string maskCardNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t end = i, lastDigitEnd = i, gaps = 0;
        std::string digits, wholeDigits;
        bool pointsOnly = true;
        while (end < text.size()) {
            if (isDigit(text[end])) {
                digits.push_back(text[end]);
                lastDigitEnd = ++end;
                continue;
            }
            std::size_t j = end;
            int separators = 0;
            while (j < text.size() && separators < 3) {
                std::size_t n = separatorAt(text, j);
                if (n == 0) break;
                j += n;
                ++separators;
            }
            if (separators == 0 || j >= text.size() || !isDigit(text[j])) break;
            if (gaps++ == 0) wholeDigits = digits;
            if (j - end != 1 || text[end] != '.') pointsOnly = false;
            end = j;
        }
        const bool decimal = gaps == 1 && pointsOnly;
        const std::string_view judged = decimal ? std::string_view(wholeDigits) : std::string_view(digits);
        const bool grouped = gaps > 0 && !decimal;
        const std::string_view name = endsValueAt(text, lastDigitEnd) ? nameOfValueAt(text, i) : std::string_view();
        if (masksDigits(judged, grouped, name)) out += SecretMasking::mask;
        else out.append(text, i, lastDigitEnd - i);
        i = lastDigitEnd;
    }
    return out;
}

bool startsWithNoCase(const std::string& text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[at + k])) != word[k]) return false;
    return true;
}

// Credentials after an authorisation scheme word, in any letter case and after any white space.
std::string maskCredentials(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t wordLength = startsWithNoCase(text, i, "bearer") ? 6 : startsWithNoCase(text, i, "basic") ? 5 : 0;
        bool wordStart = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        std::size_t start = i + wordLength;
        if (wordLength == 0 || !wordStart || start >= text.size() || !std::isspace(static_cast<unsigned char>(text[start]))) {
            out.push_back(text[i++]);
            continue;
        }
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
        std::size_t end = text.find_first_of(" \t\r\n\"',;", start);
        if (end == std::string::npos) end = text.size();
        out.append(text, i, start - i);
        if (end > start) out += SecretMasking::mask;
        i = end;
    }
    return out;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where a quoted value ends: at its closing quote, written with as many backslashes as the
// opening one (none for a plain "value", one for \"value\" inside a JSON string). A quote
// escaped once more than that belongs to the value ("pa\"ss word" runs past its \"), and so does
// every blank; a line break ends the value whatever the quotes say. Where the quotes cannot be
// told apart the value runs on: more is masked, never less.
std::size_t endOfQuotedValue(std::string_view text, std::size_t j, char quote, std::size_t openingEscapes) {
    const std::size_t n = text.size();
    while (j < n && !isLineBreak(text[j])) {
        std::size_t run = 0;
        while (j + run < n && text[j + run] == '\\') ++run;
        const bool quoted = j + run < n && text[j + run] == quote;
        if (quoted && openingEscapes == 0 && run % 2 == 0) return j + run;  // "a\\" ends after its escaped backslash
        if (quoted && openingEscapes > 0 && run <= openingEscapes) return j;
        j += run == 0 ? 1 : run + (quoted ? 1 : 0);
    }
    return j;
}

// What parts the words of a text, where an address may start: a blank, a double quote or an
// angle bracket; a backslash only before a double quote (a JSON string's escaped quote), for
// "\/" is JSON's escaped slash. An apostrophe is a character of user-info like any other.
bool endsWord(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (isSpace(c) || c == '"' || c == '<' || c == '>') return true;
    return c == '\\' && i + 1 < text.size() && text[i + 1] == '"';
}

// The length of a scheme and its colon at the start of `address` ("http:"), or 0.
std::size_t schemeLength(std::string_view address) {
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0]))) return 0;
    std::size_t i = 1;
    while (i < address.size() && (std::isalnum(static_cast<unsigned char>(address[i])) || address[i] == '+' ||
                                  address[i] == '-' || address[i] == '.'))
        ++i;
    return i < address.size() && address[i] == ':' ? i + 1 : 0;
}

std::size_t slashesAt(std::string_view address, std::size_t i) {
    std::size_t k = i;
    while (k < address.size() && (address[k] == '/' || (address[k] == '\\' && k + 1 < address.size() && address[k + 1] == '/')))
        k += address[k] == '/' ? 1 : 2;
    return k - i;
}

// Where the user-info of an address that `word` starts would begin, given the "@" that ends it
// (`at`, counted from the word's start and maybe past its end): after the scheme's slashes when
// the word starts with an address ("http://", "http:/", "//"); after the first "://" further in
// the word ("next=http://u:p@host/"), unless a ":" before it may be a password's
// ("mona:pw@host/?next=http://..."); otherwise, without a scheme or slashes, at the word's start,
// and only when a ":" stands before the "@" (a name and password, or a name taken for a scheme,
// "mailto:mona@example.com"): "mona@example.com" is an e-mail address. A word that ends in its
// only ":" before a blank is a name and its value ("Params: {...}"), no address. npos: none.
std::size_t userInfoStart(std::string_view word, std::size_t at, bool blankFollows) {
    constexpr auto none = std::string_view::npos;
    const std::size_t scheme = schemeLength(word);
    const std::size_t slashes = slashesAt(word, scheme);
    if (slashes >= 2 || (scheme > 0 && slashes > 0)) return scheme + slashes;
    const std::size_t plain = word.find("://"), escaped = word.find(":\\/\\/");
    const std::size_t schemed = std::min(plain, escaped);
    const std::size_t colon = word.substr(0, std::min(schemed, at)).find(':');
    if (colon != none) return colon + 1 == word.size() && blankFollows ? none : 0;
    if (schemed < at) return schemed + (schemed == plain ? 3 : 5);
    return none;
}

// The position of the last "@" in [from, to) of `text`, or npos.
std::size_t lastAtIn(std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t at = text.substr(from, to - from).rfind('@');
    return at == std::string_view::npos ? at : from + at;
}

// Whether the "@" at `at` is an e-mail address's that follows a whole address on its line, not
// the end of that address's user-info (which would start at `from`): a mail domain after it
// ("example.com", ending the word), a mail name before it that starts after a blank or an "="
// ("for mona@", "?email=mona@"), and before that the address's own host, port and path
// ("127.0.0.1:9/acs/authenticate?..."). A password cannot pass for that: what follows its "@" is a
// host with a port or a path, or what precedes the "@" reads as no host and path.
bool isEmailAfterAddress(std::string_view text, std::size_t from, std::size_t at, std::size_t limit) {
    auto isDomainCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    std::size_t domainEnd = at + 1;
    while (domainEnd < limit && isDomainCharacter(text[domainEnd])) ++domainEnd;
    if (domainEnd < limit && !isSpace(text[domainEnd]) && !isOneOf(text[domainEnd], "\"'<>),;&]}\\")) return false;
    std::string_view domain = text.substr(at + 1, domainEnd - at - 1);
    while (!domain.empty() && domain.back() == '.') domain.remove_suffix(1);  // a sentence's full stop
    const std::size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos || lastDot == 0 ||
        !std::any_of(domain.begin() + lastDot + 1, domain.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return false;
    auto isMailNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || isOneOf(c, "._%+-"); };
    std::size_t name = at;
    while (name > from && isMailNameCharacter(text[name - 1])) --name;
    if (name == at || name == from || (!isSpace(text[name - 1]) && !isOneOf(text[name - 1], "=<(,;\""))) return false;
    std::size_t host = from;
    while (host < name && isDomainCharacter(text[host])) ++host;
    if (host == from) return false;
    if (host < name && text[host] == ':') {
        const std::size_t port = ++host;
        while (host < name && isDigit(text[host])) ++host;
        if (host == port) return false;
    }
    return host < name && (text[host] == '/' || text[host] == '?' || text[host] == '#');
}

// The user-info of every address in the text ("http://user:password@host/" shows as
// "http://***@host/"), whatever the password holds and however the address is mangled: JSON's
// escaped "http:\/\/", a scheme with one slash or none, no scheme at all. A password may hold any
// character, blanks and quotes too, so an address's user-info runs to the last "@" of the address:
// one inside double quotes ends at the closing quote, any other at the end of its line (of the
// whole text, when `lines` is false). An "@" further on (in a path, a query or a later address)
// masks more than the user-info, never less. Masks that meet are joined.
std::string maskUserInfo(const std::string& text, bool lines) {
    if (text.find('@') == std::string::npos) return text;
    const std::string_view all(text);
    const std::size_t n = all.size();
    std::vector<std::pair<std::size_t, std::size_t>> masks;  // [from, to): to is the "@" after the user-info
    std::size_t lineEnd = 0, lastAt = std::string_view::npos;
    std::size_t i = 0;
    while (i < n) {
        if (i >= lineEnd) {  // the line that holds i, and its last "@"
            lineEnd = lines ? std::min(all.find_first_of("\r\n", i), n) : n;
            if (lineEnd == i) lineEnd = i + 1;
            lastAt = lastAtIn(all, i, lineEnd);
        }
        if (endsWord(all, i)) {
            ++i;
            continue;
        }
        std::size_t wordEnd = i;
        while (wordEnd < n && !endsWord(all, wordEnd)) ++wordEnd;
        const std::string_view word = all.substr(i, wordEnd - i);
        if (word.find_first_of(":/") == std::string_view::npos) {  // every address start has one
            i = wordEnd;
            continue;
        }
        std::size_t at = lastAt, limit = lineEnd;
        if (i > 0 && all[i - 1] == '"') {  // quoted: the address ends at the closing quote
            std::size_t escapes = 0;
            while (i - 1 > escapes && all[i - 2 - escapes] == '\\') ++escapes;
            limit = endOfQuotedValue(all, i, '"', escapes);
            at = lastAtIn(all, i, limit);
        }
        if (at != std::string_view::npos && at > i) {
            const bool blankFollows = wordEnd < n && isSpace(all[wordEnd]);
            std::size_t start = userInfoStart(word, at - i, blankFollows);
            // An e-mail address after the whole address: its user-info, if any, ends at an "@" before.
            while (start != std::string_view::npos && i + start < at && isEmailAfterAddress(all, i + start, at, limit)) {
                at = lastAtIn(all, i + start, at);
                if (at == std::string_view::npos) break;
                start = userInfoStart(word, at - i, blankFollows);
            }
            if (at != std::string_view::npos && start != std::string_view::npos && i + start < at) {
                if (!masks.empty() && i + start <= masks.back().second) masks.back().second = std::max(masks.back().second, at);
                else masks.emplace_back(i + start, at);
            }
        }
        i = wordEnd;
    }
    if (masks.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (const auto& [maskFrom, maskTo] : masks) {
        out.append(all.substr(from, maskFrom - from));
        out += SecretMasking::mask;
        from = maskTo;
    }
    out.append(all.substr(from));
    return out;
}

// The user-info of one address, the whole text: a password may hold a line break too.
std::string maskAddressUserInfo(const std::string& address) {
    std::size_t at = address.rfind('@');
    if (at == std::string::npos) return address;
    std::size_t start = userInfoStart(address, at, false);
    while (start != std::string::npos && start < at && isEmailAfterAddress(address, start, at, address.size())) {
        at = lastAtIn(address, start, at);  // an e-mail address in the query: the user-info ends before it, if anywhere
        if (at == std::string::npos) return address;
        start = userInfoStart(address, at, false);
    }
    if (start == std::string::npos || start >= at) return address;
    return address.substr(0, start) + SecretMasking::mask + address.substr(at);
}

bool endsPairValue(char c) { return c == '"' || c == '\'' || c == '\\' || c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || isSpace(c); }

// A name written in free text that carries a secret: the same names as a field's, whatever
// their case and separators ("pin_code", "api-key").
bool namesSecretInText(std::string_view name) { return SecretMasking::isSecretName(std::string(name)); }

// Whether a pair of its own ("user=a", "otp: 1") starts at `k`.
bool startsPair(const std::string& text, std::size_t k) {
    std::size_t word = k;
    while (word < text.size() && !endsPairValue(text[word]) && text[word] != ':' && text[word] != '=') ++word;
    return word > k && word < text.size() && (text[word] == ':' || text[word] == '=');
}

// Whether the separator at `j` ends a value: a comma or semicolon does only when a blank, the
// end, another separator or another pair follows it ("cvv=1,otp=2"); inside a value ("pa,ss")
// it is the value's.
bool endsBareValueAt(const std::string& text, std::size_t j) {
    if (!endsPairValue(text[j])) return false;
    if (text[j] != ',' && text[j] != ';') return true;
    const std::size_t k = j + 1;
    return k == text.size() || endsPairValue(text[k]) || startsPair(text, k);
}

// Where the value of a name=value or name: value pair ends when it is not quoted: where the
// name-value form ends, at a separator, or at the blank before the next word that starts a pair
// of its own ("password=two words user=a" masks "two words"); a value may hold blanks, and
// commas that do not separate pairs.
std::size_t endOfBareValue(const std::string& text, std::size_t j) {
    const std::size_t n = text.size();
    for (;;) {
        while (j < n && !endsBareValueAt(text, j)) ++j;
        std::size_t k = j;
        while (k < n && (text[k] == ' ' || text[k] == '\t')) ++k;
        if (k == j || k == n || endsPairValue(text[k])) return j;
        if (startsPair(text, k)) return j;
        j = k;
    }
}

// A secret carried as a URL path segment after its name ("/cardToken/CT-9f8e7d/"): the segment is masked.
bool masksPathSegment(const std::string& text, std::size_t nameStart, std::size_t nameEnd) {
    return nameStart > 0 && text[nameStart - 1] == '/' && nameEnd + 1 < text.size() && text[nameEnd] == '/' &&
           text[nameEnd + 1] != '/' && !isSpace(text[nameEnd + 1]);
}

// The name a key-value record gives its value, when the JSON pair of `"key"` at [nameStart,
// nameEnd) opens one: "key": "senderName", "value": ... (escaped quotes alike).
std::optional<std::string_view> recordNameAt(std::string_view text, std::size_t nameStart, std::size_t nameEnd) {
    const std::size_t n = text.size();
    if (nameStart == 0 || text[nameStart - 1] != '"') return std::nullopt;
    std::size_t escapes = 0;
    while (nameStart - 1 > escapes && text[nameStart - 2 - escapes] == '\\') ++escapes;
    std::size_t j = nameEnd;
    auto quote = [&] {
        while (j < n && text[j] == '\\') ++j;
        return j < n && text[j] == '"' ? (++j, true) : false;
    };
    auto skip = [&](char c) {
        while (j < n && isSpace(text[j])) ++j;
        return j < n && text[j] == c ? (++j, true) : false;
    };
    if (!quote() || !skip(':')) return std::nullopt;
    while (j < n && isSpace(text[j])) ++j;
    if (!quote()) return std::nullopt;
    const std::size_t valueStart = j;
    j = endOfQuotedValue(text, j, '"', escapes);
    const std::size_t valueEnd = j;
    if (!quote() || !skip(',')) return std::nullopt;
    while (j < n && isSpace(text[j])) ++j;
    if (!quote() || text.substr(j, 5) != "value") return std::nullopt;
    j += 5;
    if (!quote() || !skip(':')) return std::nullopt;
    return text.substr(valueStart, valueEnd - valueStart);
}

// "name": "value", "name":123 and name=value pairs whose name carries a secret: the value is
// masked. A key-value record is masked by what its value is: "key" names the value, shown
// ("senderName"), and the value is masked when that name carries a secret. One pass over the
// text, so a long body costs no more than reading it.
std::string maskSecretPairs(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    bool secretRecordValue = false;
    std::size_t i = 0;
    while (i < n) {
        if (!isNameCharacter(text[i])) {
            out.push_back(text[i++]);
            continue;
        }
        const std::size_t start = i;
        while (i < n && isNameCharacter(text[i])) ++i;
        out.append(text, start, i - start);
        const std::string_view name = std::string_view(text).substr(start, i - start);
        if (name == "key") {
            if (const auto recordName = recordNameAt(text, start, i)) {
                secretRecordValue = SecretMasking::isSecretName(std::string(*recordName));
                continue;
            }
        }
        const bool recordValue = secretRecordValue && name == "value";
        if (name == "value") secretRecordValue = false;
        if (!recordValue && !namesSecretInText(name)) continue;
        if (masksPathSegment(text, start, i)) {
            std::size_t end = text.find_first_of("/?#&\"' \t\r\n", i + 1);
            if (end == std::string::npos) end = n;
            out += "/" + SecretMasking::mask;
            i = end;
            continue;
        }
        // Quotes may stand escaped ({\"cvv\":\"123\"} logged inside another JSON string).
        auto skipQuote = [&](std::size_t& k) -> char {
            while (k < n && text[k] == '\\') ++k;
            if (k < n && (text[k] == '"' || text[k] == '\'')) return text[k++];
            return 0;
        };
        std::size_t j = i;
        skipQuote(j);
        while (j < n && isSpace(text[j])) ++j;
        if (j == n || (text[j] != ':' && text[j] != '=')) continue;
        ++j;
        while (j < n && isSpace(text[j])) ++j;
        const std::size_t quoteStart = j;
        const char quote = skipQuote(j);
        out.append(text, i, j - i);
        out += SecretMasking::mask;
        if (quote != 0) {
            j = endOfQuotedValue(text, j, quote, j - 1 - quoteStart);
        } else {
            j = endOfBareValue(text, j);
        }
        i = j;
    }
    return out;
}

} // namespace

const std::string SecretMasking::mask = "***";

namespace {
// Any text; `lines`: a line break ends an address (a console text), or not (one JSON string).
std::string maskedText(const std::string& text, bool lines) {
    auto trimmed = text.find_first_not_of(" \t\r\n");
    if (trimmed != std::string::npos && (text[trimmed] == '{' || text[trimmed] == '[')) {
        platform::Json json = platform::coding::parseJson(text);
        if (!json.is_discarded()) return SecretMasking::jsonText(json);
    }
    // Card numbers first: a pair's value or a bearer token ends at a space, so a card number
    // written after a secret's name or "Bearer" would otherwise lose only its first group to
    // that mask and keep the rest in view.
    return maskSecretPairs(maskCredentials(maskCardNumbers(maskUserInfo(text, lines))));
}
} // namespace

namespace {
// Every console line is masked once the library is loaded, whoever writes it.
[[maybe_unused]] const bool consoleMasked = [] {
    platform::Console::setMasking([](const std::string& line) { return SecretMasking::text(line); });
    return true;
}();
} // namespace

bool SecretMasking::isSecretName(const std::string& name) {
    std::string n = normalized(name);
    if (n == "key" || n == "pin" || n == "pan" || n == "cardno" || n == "pass") return true;
    for (const char* part : secretNameParts)
        if (std::strchr(part, '_') == nullptr && contains(n, part)) return true;
    return false;
}

namespace {
// A number written alone, maybe signed and with a fraction: "1734480000000", "-12.5".
bool isPlainNumber(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    const std::size_t point = text.find('.');
    auto digitsOnly = [](std::string_view part) { return !part.empty() && std::all_of(part.begin(), part.end(), isDigit); };
    return point == std::string_view::npos ? digitsOnly(text) : digitsOnly(text.substr(0, point)) && digitsOnly(text.substr(point + 1));
}

// The digits of a plain number's whole part.
std::string_view wholePart(std::string_view number) {
    if (!number.empty() && number[0] == '-') number.remove_prefix(1);
    return number.substr(0, number.find('.'));
}

// `json` masked, as the value of a field named `name` (an array's elements take their array's).
platform::Json maskedJson(const platform::Json& json, const std::string& name) {
    if (json.is_object()) {
        platform::Json out = platform::Json::object();
        // A key-value record is masked by what its value is: "key" names the value ("senderName"),
        // and the value is a secret when that name carries one.
        const auto recordName = json.find("key");
        const bool record = recordName != json.end() && recordName->is_string() && json.contains("value");
        const bool secretRecord = record && SecretMasking::isSecretName(recordName->get<std::string>());
        // A name can carry a card number, or an address with its password, as well as a value can.
        for (auto it = json.begin(); it != json.end(); ++it) {
            const bool recordValue = record && it.key() == "value";
            const bool secret = record && it.key() == "key" ? false : (secretRecord && recordValue) || SecretMasking::isSecretName(it.key());
            const std::string& valueName = recordValue ? recordName->get_ref<const std::string&>() : it.key();
            out[maskCardNumbers(maskUserInfo(it.key(), false))] =
                secret && !it->is_null() ? platform::Json(SecretMasking::mask) : maskedJson(it.value(), valueName);
        }
        return out;
    }
    if (json.is_array()) {
        platform::Json out = platform::Json::array();
        for (const auto& element : json) out.push_back(maskedJson(element, name));
        return out;
    }
    // A number, or a text of one, is judged under its field's name: a date or an account's number
    // shows unless it holds a card number. A string may itself hold JSON or name=value text with
    // secrets in it; it is one line, however many line breaks it holds.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        const bool shown = isPlainNumber(text) && !masksDigits(wholePart(text), false, name);
        return shown ? json : platform::Json(maskedText(text, false));
    }
    if (json.is_number()) {
        const std::string number = json.dump();
        if (isPlainNumber(number) && masksDigits(wholePart(number), false, name)) return platform::Json(SecretMasking::mask);
    }
    return json;
}
} // namespace

platform::Json SecretMasking::maskJson(const platform::Json& json) { return maskedJson(json, ""); }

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

std::string SecretMasking::url(const std::string& address) {
    const std::string url = maskAddressUserInfo(address);
    auto queryStart = url.find('?');
    // A secret may stand in the path too, as the segment after its name.
    const std::string path = maskSecretPairs(url.substr(0, queryStart));
    if (queryStart == std::string::npos) return maskCardNumbers(path);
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
    return maskCardNumbers(path + "?" + out + rest);
}

std::string SecretMasking::text(const std::string& text) { return maskedText(text, true); }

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
