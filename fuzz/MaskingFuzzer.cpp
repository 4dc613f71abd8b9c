// Secret masking on arbitrary text: it never crashes, and a card number or an address's password
// (whatever the password holds, however the address is written) planted anywhere in the text never
// survives it.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <algorithm>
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
    if (!json.is_discarded()) (void)vorek::SecretMasking::jsonText(json);
    // A planted card number, cut off from its neighbours by letters, is always masked: no more of
    // its groups show than the input itself held (a shorter run of digits is no card number).
    std::string planted = text.substr(0, size / 2) + " x4111 1111 1111 1111x " + text.substr(size / 2);
    if (occurrences(vorek::SecretMasking::text(planted), "1111 1111 1111") > occurrences(text, "1111 1111 1111"))
        std::abort();
    // So is a password in an address, whatever it holds and however the address is written: the
    // password is the input's first bytes (up to a blank, a quote, an angle bracket or a backslash,
    // which end an address in text), planted in each shape of address. The address masked shows
    // exactly the shape with "***" for its user-info, alone and amid the input's text.
    std::size_t length = 0;
    while (length < size && length < 40 && data[length] > ' ' && data[length] < 0x7f && data[length] != '"' &&
           data[length] != '\'' && data[length] != '<' && data[length] != '>' && data[length] != '\\')
        ++length;
    const std::string password(reinterpret_cast<const char*>(data), length);
    // Without a scheme, a password that starts with "/" makes "mona:/..." an address of the scheme
    // "mona", whose user-info follows the slashes: the shape plants it without them.
    const std::string unslashed = password.substr(std::min(password.find_first_not_of('/'), password.size()));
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
        const std::string address = shape.before + (std::string(shape.before) == "mona:" ? unslashed : password) + shape.after;
        if (vorek::SecretMasking::url(address) != shape.masked) std::abort();
        const std::string before = text.substr(0, size / 2) + " ", after = " " + text.substr(size / 2);
        if (vorek::SecretMasking::text(before + address + after) != vorek::SecretMasking::text(before + shape.masked + after))
            std::abort();
    }
    return 0;
}
