// The launch-file reader on arbitrary bytes: a launch description is refused or read, never a crash.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/VorekLaunchModel.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)platform::coding::decode<vorek::VorekLaunchModel>(text);
    return 0;
}
