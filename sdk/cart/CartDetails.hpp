#pragma once
// A customer's cart (the active orders) and one cart line, as the cart data sources deliver them.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One cart line. Readers supply their own defaults for absent values.
struct CartItems {
    std::optional<std::int64_t> id;
    std::optional<std::string> productImage;
    std::optional<std::string> productTitle;
    std::optional<std::string> productDescription;
    std::optional<double> price;
    std::optional<std::int64_t> quantity;
};

/// The cart of one customer; only `cartList` is read by the library.
class CartDetails {
public:
    std::optional<std::int64_t> id;
    std::optional<std::string> customerName;
    std::optional<std::int64_t> totalOrdersCount;
    std::optional<double> totalOrdersAmt;
    std::optional<std::string> nationalityCode;
    std::optional<std::string> appLanguage;
    std::optional<std::string> mobileNumber;
    std::optional<std::string> email;
    std::optional<std::string> merchantAccountNumber;
    std::optional<std::string> customerStatus;
    std::optional<std::vector<CartItems>> cartList;
};

void to_json(platform::Json& j, const CartItems& value);
void from_json(const platform::Json& j, CartItems& value);
void to_json(platform::Json& j, const CartDetails& value);
void from_json(const platform::Json& j, CartDetails& value);

} // namespace vorek
