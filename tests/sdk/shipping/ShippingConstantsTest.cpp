// Raw values of the shipping vocabulary and the customer login and address-type records.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/RawValue.hpp"
#include "sdk/shipping/CustomerLogin.hpp"
#include "sdk/core/ShippingConstants.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

TEST(ShippingVocabulary, RawValuesAreExactAndCaseSensitive) {
    // The enumerator dineIn and its raw text differ, so the raw value cannot be derived from the
    // name.
    EXPECT_EQ(fromRawValue<ServiceTypeCode>("DINING_IN"), ServiceTypeCode::dineIn);
    // Wrong case, a space for the underscore, and empty text all give no value instead of a
    // default.
    for (const char* raw : {"delivery", "DINING IN", ""}) EXPECT_FALSE(fromRawValue<ServiceTypeCode>(raw)) << raw;
    EXPECT_EQ(rawValue(ShippingStatus::notAllowed), "No_Shippment");
    // The spelling of the raw text is part of the contract and is matched letter by letter.
    EXPECT_EQ(rawValue(AddressErrorMessages::lcoationNotFetched), "lcoationNotFetched");
    EXPECT_FALSE(fromRawValue<AddressCode>("home"));
    EXPECT_EQ(fromRawValue<CheckoutState>("Payment"), CheckoutState::payment);
    EXPECT_EQ(ManageAddressAPIs::findCourier, "dodeduvo-api/api/couriers/");
    EXPECT_EQ(ProductDetails::sku.size(), 20u);
}

TEST(CustomerLoginRecord, FillsFromTheRunAndCodesStrictly) {
    auto login = RequestParamsAddressManager::customerLogin();
    // No customer is set up here, so the three fields are present but empty and are encoded as "".
    // A record decoded from an empty object has them absent and encodes to nothing.
    EXPECT_EQ(platform::coding::encode(*login).value(),
              Json::parse(R"({"mobileNumber":"","password":"","merchantAccountNumber":""})"));
    auto empty = platform::coding::decode<CustomerLogin>(Json::parse("{}"));
    EXPECT_EQ(platform::coding::encode(empty.value()).value().dump(), "{}");
    // A number is not converted to text.
    EXPECT_FALSE(platform::coding::decode<CustomerLogin>(Json::parse(R"({"mobileNumber":101})")).hasValue());
    EXPECT_EQ(platform::coding::encode(AddressType(std::nullopt, "HOME", std::nullopt, std::nullopt)).value().dump(),
              R"({"code":"HOME"})");
}
