/*
 * Checks how cart records pass between JSON and their structs. Unknown keys are ignored and
 * missing ones leave the field absent, but a value of the wrong type at any depth fails the whole
 * decode. Encoding writes just the fields that hold a value.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/cart/CartDetails.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

TEST(CartRecords, DecodeLinesInOrderWithAbsentFields) {
    auto cart = platform::coding::decode<CartDetails>(std::string_view(R"({
        "id":1,"customerName":"Mona","totalOrdersAmt":10,"unknown":{"a":1},
        "cartList":[{"id":5,"price":25,"quantity":2,"productTitle":"Tea","x":1},{}]})"));
    ASSERT_TRUE(cart.hasValue()) << cart.error().message;
    ASSERT_EQ(cart->cartList->size(), 2u);
    EXPECT_EQ(cart->cartList->at(0).price, 25.0);
    EXPECT_EQ(cart->cartList->at(0).quantity, 2);
    // The second line is an empty object; it still counts as a line, with its fields absent.
    EXPECT_FALSE(cart->cartList->at(1).id.has_value());
}

TEST(CartRecords, NullOrMissingListIsAbsentAndEmptyListIsEmpty) {
    // A missing key and an explicit null both leave the list absent, which callers can tell from a
    // cart that is present but empty.
    EXPECT_FALSE(platform::coding::decode<CartDetails>(std::string_view("{}"))->cartList.has_value());
    EXPECT_FALSE(platform::coding::decode<CartDetails>(std::string_view(R"({"cartList":null})"))->cartList.has_value());
    EXPECT_TRUE(platform::coding::decode<CartDetails>(std::string_view(R"({"cartList":[]})"))->cartList->empty());
}

TEST(CartRecords, WrongTypeAnywhereFailsTheDocument) {
    // A fraction does not fit the integer quantity, and a number in quotes is not converted to a
    // price.
    for (const char* body : {R"({"cartList":[{"quantity":2.5}]})", R"({"cartList":[{"price":"25"}]})",
                             R"({"customerName":3})", R"({"cartList":{}})"}) {
        EXPECT_FALSE(platform::coding::decode<CartDetails>(std::string_view(body)).hasValue()) << body;
    }
}

TEST(CartRecords, EncodesOnlyPresentFields) {
    CartItems line;
    line.id = 3;
    line.price = 9.5;
    EXPECT_EQ(platform::coding::encode(line).value().dump(), R"({"id":3,"price":9.5})");
}
