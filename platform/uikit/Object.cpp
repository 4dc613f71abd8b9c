/*
 * Derives short class names from C++ runtime type information and builds the diagnostic text from
 * them.
 */
#include "platform/uikit/Object.hpp"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

namespace platform {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is freed here, after its text was copied.
    std::free(demangled);
    // Keep the last component outside any template argument list.
    int depth = 0;
    std::size_t start = 0;
    // For "a::B<c::D>" start becomes 3; the "::" inside the brackets is ignored, giving "B<c::D>".
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

std::string Object::description() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return "<" + className() + ": " + address + ">";
}

} // namespace platform
