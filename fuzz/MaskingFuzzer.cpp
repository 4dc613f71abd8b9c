// Secret masking on arbitrary text: it never crashes, and a card number planted anywhere in the
// text never survives it.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)vorek::SecretMasking::text(text);
    (void)vorek::SecretMasking::url(text);
    platform::Json json = platform::coding::parseJson(text);
    if (!json.is_discarded()) (void)vorek::SecretMasking::jsonText(json);
    // A planted card number, cut off from its neighbours by letters, is always masked.
    std::string planted = text.substr(0, size / 2) + " x4111 1111 1111 1111x " + text.substr(size / 2);
    if (vorek::SecretMasking::text(planted).find("1111 1111 1111") != std::string::npos) std::abort();
    return 0;
}
