// The URL and percent-encoding helpers on arbitrary text: encoding then decoding gives the text
// back, and taking a URL apart and putting it together never crashes.
#include "platform/foundation/URL.hpp"
#include "platform/foundation/URLComponents.hpp"
#include "platform/net/HttpSession.hpp"
#include "sdk/api/URLExtensions.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (platform::percentDecode(platform::HttpSession::percentEncode(text)) != text) std::abort();
    if (platform::percentDecode(platform::percentEncodeQueryComponent(text)) != text) std::abort();
    (void)platform::percentDecode(text);
    if (auto components = platform::URLComponents::fromString(text)) {
        (void)components->string();
        (void)components->path();
    }
    if (auto url = platform::URL::fromString(text)) {
        (void)vorek::valueOf(*url, "key");
        vorek::appendQueryItem(*url, "name", text.substr(0, 16));
    }
    return 0;
}
