/*
 * Maps a cart and its lines to and from JSON, field by field, under keys equal to the member
 * names. The cart's list is coded through the CartItems functions, so a change to a line's keys
 * also changes the cart's format. The mock cart source decodes its resource into these types. The
 * functions sit in the types' own namespace so that argument-dependent lookup can find them.
 */
#include "sdk/cart/CartDetails.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

void to_json(Json& j, const CartItems& value) {
    // Starting from a fresh object drops whatever j held before, so no stale keys survive.
    j = Json::object();
    putOptional(j, "id", value.id);
    putOptional(j, "productImage", value.productImage);
    putOptional(j, "productTitle", value.productTitle);
    putOptional(j, "productDescription", value.productDescription);
    putOptional(j, "price", value.price);
    putOptional(j, "quantity", value.quantity);
}

void from_json(const Json& j, CartItems& value) {
    optional(j, "id", value.id);
    optional(j, "productImage", value.productImage);
    optional(j, "productTitle", value.productTitle);
    optional(j, "productDescription", value.productDescription);
    optional(j, "price", value.price);
    optional(j, "quantity", value.quantity);
}

void to_json(Json& j, const CartDetails& value) {
    j = Json::object();
    putOptional(j, "id", value.id);
    putOptional(j, "customerName", value.customerName);
    putOptional(j, "totalOrdersCount", value.totalOrdersCount);
    putOptional(j, "totalOrdersAmt", value.totalOrdersAmt);
    putOptional(j, "nationalityCode", value.nationalityCode);
    putOptional(j, "appLanguage", value.appLanguage);
    putOptional(j, "mobileNumber", value.mobileNumber);
    putOptional(j, "email", value.email);
    putOptional(j, "merchantAccountNumber", value.merchantAccountNumber);
    putOptional(j, "customerStatus", value.customerStatus);
    putOptional(j, "cartList", value.cartList);
}

// The keys must stay in step with to_json above: renaming one on a single side would lose that
// field in a round trip.
void from_json(const Json& j, CartDetails& value) {
    optional(j, "id", value.id);
    optional(j, "customerName", value.customerName);
    optional(j, "totalOrdersCount", value.totalOrdersCount);
    optional(j, "totalOrdersAmt", value.totalOrdersAmt);
    optional(j, "nationalityCode", value.nationalityCode);
    optional(j, "appLanguage", value.appLanguage);
    optional(j, "mobileNumber", value.mobileNumber);
    optional(j, "email", value.email);
    optional(j, "merchantAccountNumber", value.merchantAccountNumber);
    optional(j, "customerStatus", value.customerStatus);
    optional(j, "cartList", value.cartList);
}

} // namespace vorek
