#pragma once
// The shipping address as a charge sends it under "selectedShippingAddress": the display text of
// a saved address, the codes of its governorate, city and area, and the receiver's name.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class AddressList;

struct PayWithAddress {
    std::optional<std::string> address;
    std::optional<std::string> governorate;
    std::optional<std::string> city;
    std::optional<std::string> area;
    std::optional<std::string> receiverName;

    PayWithAddress() = default;
    /// All five parts present: a missing piece of the saved address becomes empty text.
    explicit PayWithAddress(const std::shared_ptr<AddressList>& address);

    bool operator==(const PayWithAddress&) const = default;
};

void to_json(platform::Json& j, const PayWithAddress& part);
void from_json(const platform::Json& j, PayWithAddress& part);

} // namespace vorek
