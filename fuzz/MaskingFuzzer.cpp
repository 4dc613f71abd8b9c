// Secret masking on arbitrary text: it never crashes, and a card number or an address's password
// (however the address is written) planted anywhere in the text never survives it.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/SecretMasking.hpp"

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
    // So is a password in an address however it is written: a "/" in the password, a scheme with
    // one slash or none, no scheme at all.
    for (const char* address : {"http://mona:Zq9pw@gw.test/x", "http://mona:Zq/9pw@127.0.0.1:9/", "http:/mona:Zq9pw@gw.test/",
                                "mona:Zq9pw@gw.test/", "//mona:Zq9pw@gw.test/"}) {
        const std::string password = std::string(address).find("Zq/9pw") != std::string::npos ? "9pw" : "Zq9pw";
        std::string withUserInfo = text.substr(0, size / 2) + " " + address + " " + text.substr(size / 2);
        if (occurrences(vorek::SecretMasking::text(withUserInfo), password) > occurrences(text, password)) std::abort();
        if (occurrences(vorek::SecretMasking::url(address), password) != 0) std::abort();
    }
    return 0;
}
