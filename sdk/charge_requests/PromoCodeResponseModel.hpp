#pragma once
#include "platform/foundation/Json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// One cart item that a promo code matched.
struct MatchedItems {
    std::optional<std::string> itemSKU;
    std::optional<double> originalPrice;
    std::optional<double> discountValue;
    std::optional<double> priceAfterDiscount;
};

/// The gateway's reply to a promo-code validation: the discount the code gives on the cart.
struct PromoCodeResponseModel {
    std::optional<std::string> giftDescription;
    std::optional<std::vector<MatchedItems>> matchedItems;
    std::optional<double> discountAmount;
};

void to_json(platform::Json& j, const MatchedItems& item);
void from_json(const platform::Json& j, MatchedItems& item);
void to_json(platform::Json& j, const PromoCodeResponseModel& reply);
void from_json(const platform::Json& j, PromoCodeResponseModel& reply);

} // namespace vorek
