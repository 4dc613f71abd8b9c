#pragma once
// The address form's customer kind: a customer the gateway knows (the address is saved there) or
// one it does not know (the address is built locally and handed to the host).
#include "sdk/core/RawValue.hpp"

namespace vorek {

enum class AddAddressMode { registerCustomer = 0, anonymousCustomer = 1 };

inline int rawValue(AddAddressMode mode) { return static_cast<int>(mode); }
template <>
struct EnumCases<AddAddressMode> {
    static constexpr AddAddressMode all[] = {AddAddressMode::registerCustomer, AddAddressMode::anonymousCustomer};
};

} // namespace vorek
