// Secret masking on arbitrary text: it never crashes, and a card number (in groups, unbroken,
// mistyped, with digits run on, under any name) or an address's password (whatever the password
// holds, however the address is written, whatever e-mail address follows it) planted anywhere in
// the text never survives it.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)vorek::SecretMasking::text(text);
    (void)vorek::SecretMasking::url(text);
    platform::Json json = platform::coding::parseJson(text);
    const std::string jsonMasked = json.is_discarded() ? std::string() : vorek::SecretMasking::jsonText(json);
    // A planted card number, cut off from its neighbours by letters, is always masked: no more of
    // its groups show than the input itself held (a shorter run of digits is no card number).
    std::string planted = text.substr(0, size / 2) + " x4111 1111 1111 1111x " + text.substr(size / 2);
    if (occurrences(vorek::SecretMasking::text(planted), "1111 1111 1111") > occurrences(text, "1111 1111 1111"))
        std::abort();
    // Written unbroken, as a field's value, it is masked by its check digit, whatever the field's name.
    const std::string unbroken =
        text.substr(0, size / 2) + " x4111111111111111x =4111111111111111 " + text.substr(size / 2);
    if (occurrences(vorek::SecretMasking::text(unbroken), "4111111111111111") > occurrences(text, "4111111111111111"))
        std::abort();
    // So is every other shape of a card number, under whatever name it stands: mistyped (one digit
    // wrong) in a field that names no secret and in free text, a valid one under an account's or
    // a date's name, and one with its CVV run on (19 digits) or one digit before it (17).
    struct Card {
        const char* before;
        const char* digits;
        const char* after;
    };
    const std::string head = text.substr(0, size / 2), tail = text.substr(size / 2);
    for (const Card& card : {Card{" voucher=", "4111111111111112", " "}, Card{R"( "couponValidationRequest":")", "4111111111111112", "\" "},
                             Card{" paid with ", "4111111111111112", " "}, Card{" account: ", "4111111111111112", " "},
                             Card{R"( "accountNumber":)", "4111111111111111", ","}, Card{" account=", "4111111111111111", "&"},
                             Card{R"( "creationDate":)", "4222222222222", ","},
                             Card{R"( "accountNumber":")", "4111111111111111737", "\" "},
                             Card{R"( "sourceAccount":")", "74111111111111111", "\" "},
                             Card{" beneficiaryAccount=", "3782822463100051234", "&"}}) {
        // ("at " keeps the line from reading as JSON, whose strings' escapes could spell the digits.)
        const std::string masked = vorek::SecretMasking::text("at " + head + card.before + card.digits + card.after + tail);
        if (occurrences(masked, card.digits) > occurrences(text, card.digits)) std::abort();
    }
    // Parsed, an object with such fields added masks them too.
    if (json.is_object()) {
        json["couponValidationRequest"] = "4111111111111112";
        json["sourceAccount"] = "74111111111111111";
        json["beneficiaryAccount"] = 4111111111111111737ULL;
        json["creationDate"] = 4222222222222LL;
        const std::string masked = vorek::SecretMasking::jsonText(json);
        for (const char* digits : {"4111111111111112", "74111111111111111", "4111111111111111737", "4222222222222"})
            if (occurrences(masked, digits) > occurrences(jsonMasked, digits)) std::abort();
    }
    // So is a password in an address, whatever it holds and however the address is written: the
    // password is the input's first bytes, any bytes at all, planted in each shape of address, and
    // the rest of the input stands around it. Masked on its own the address shows exactly its shape
    // with "***" for its user-info; so does a console line that prints it, and a JSON string that
    // holds it. In a line of text (a line break ends it) amid the rest of the input, no piece of the
    // password shows that the line does not hold elsewhere.
    const std::size_t length = std::min<std::size_t>(size, 40);
    const std::string password(reinterpret_cast<const char*>(data), length);
    const std::string rest = text.substr(length);
    const std::string before = rest.substr(0, rest.size() / 2), after = rest.substr(rest.size() / 2);
    // On a line of text, the password up to a line break.
    const std::string onALine = password.substr(0, password.find_first_of("\r\n"));
    // Without a scheme, a password that starts with "/" (or JSON's "\/") makes "mona:/..." an
    // address of the scheme "mona", whose user-info follows the slashes, and "mona: ..." in text is
    // a name and its value: the shape plants it without its leading slashes (and blanks, in text).
    auto unled = [](const std::string& p, bool blanks) {
        std::size_t k = 0;
        while (k < p.size()) {
            if (p[k] == '/' || (blanks && std::isspace(static_cast<unsigned char>(p[k])))) ++k;
            else if (p[k] == '\\' && k + 1 < p.size() && p[k + 1] == '/') k += 2;
            else break;
        }
        return p.substr(k);
    };
    struct Shape {
        const char* before;
        const char* after;
        const char* masked;
    };
    for (const Shape& shape : {Shape{"http://mona:", "@gw.test/x", "http://***@gw.test/x"},
                               Shape{"http://mona:", "@127.0.0.1:9/", "http://***@127.0.0.1:9/"},
                               Shape{"http:/mona:", "@gw.test/", "http:/***@gw.test/"},
                               Shape{"mona:", "@gw.test/", "***@gw.test/"},
                               Shape{"//mona:", "@gw.test/", "//***@gw.test/"}}) {
        const bool schemeless = std::string(shape.before) == "mona:";
        auto address = [&](const std::string& p) { return shape.before + p + shape.after; };
        const std::string alone = address(schemeless ? unled(password, false) : password);
        if (vorek::SecretMasking::url(alone) != shape.masked) std::abort();
        const std::string planted = schemeless ? unled(onALine, true) : onALine;
        if (vorek::SecretMasking::text("url: " + address(planted)) != std::string("url: ") + shape.masked) std::abort();
        const std::string inJson = address(schemeless ? unled(password, true) : password);
        if (vorek::SecretMasking::jsonText(platform::Json{{"url", inJson}}) != std::string(R"({"url":")") + shape.masked + "\"}")
            std::abort();
        // Amid the rest of the input ("at " keeps the line from reading as JSON, which the
        // password's quotes could cut into other strings).
        const std::string line = "at " + before + " " + address(planted) + " " + after;
        const std::string reference = "at " + before + " " + shape.masked + " " + after;
        const std::string masked = vorek::SecretMasking::text(line);
        const std::size_t window = std::min<std::size_t>(planted.size(), 3);
        for (std::size_t at = 0; window > 0 && at + window <= planted.size(); ++at) {
            const std::string piece = planted.substr(at, window);
            if (piece.find('*') == std::string::npos && reference.find(piece) == std::string::npos &&
                masked.find(piece) != std::string::npos)
                std::abort();
        }
    }
    return 0;
}
