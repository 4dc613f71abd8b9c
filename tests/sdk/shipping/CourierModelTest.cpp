/*
 * Checks the JSON form of a courier list and the delivery options inside each courier. Bodies are
 * decoded as a whole vector of shared couriers, so one bad option fails the list instead of
 * leaving a gap. A courier tells apart options that are absent from options that are present but
 * empty, and encoding keeps that difference.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/shipping/Courier.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;
using Couriers = std::vector<std::shared_ptr<Courier>>;

TEST(CourierModel, DecodesOptionsInOrderUnderTheSingularKey) {
    auto list = platform::coding::decode<Couriers>(std::string_view(R"([
        {"code":"C1","name":"Fast","deliveryDataModel":[
            {"name":"Same day","shippingFees":25,"code":"DELIVERY","cashOnDeliveryExtraFees":5.5,
             "courierCode":"C1","codFeesViolatedAllowedRange":false,"totalAmount":130.5,"tax":3.5,"extra":1},
            {"name":"Next day","shippingFees":15}]},
        {"code":"C2","deliveryDataModelObjects":[{"name":"ignored"}]},
        {"code":"C3","deliveryDataModel":null},
        {"code":"C4","deliveryDataModel":[]}])"));
    ASSERT_TRUE(list.hasValue()) << list.error().message;
    ASSERT_EQ(list->size(), 4u);
    const auto& first = *list.value()[0];
    ASSERT_EQ(first.deliveryDataModelObjects->size(), 2u);
    auto option = first.firstDeliveryOption();
    // The first option is the first one in the JSON array, not the cheapest: the second costs 15
    // against 25.
    EXPECT_EQ(option->name, "Same day");
    EXPECT_EQ(option->shippingFees, 25.0);
    EXPECT_EQ(option->codFeesViolatedAllowedRange, false);  // present false, not absent
    EXPECT_EQ(option->tax, 3.5);
    // C2 uses the C++ field name as its key, which is skipped as unknown.
    EXPECT_FALSE(list.value()[1]->deliveryDataModelObjects.has_value());
    EXPECT_FALSE(list.value()[2]->deliveryDataModelObjects.has_value());
    EXPECT_TRUE(list.value()[3]->deliveryDataModelObjects->empty());
    // With an empty list there is no first option, so callers must be ready for a null pointer.
    EXPECT_EQ(list.value()[3]->firstDeliveryOption(), nullptr);
}

TEST(CourierModel, OneBadOptionFailsTheWholeList) {
    // The bodies put the fault at different depths, from a fee inside an option to an object where
    // the list belongs. A null option is refused, although a null option list is accepted above.
    for (const char* body : {R"([{"deliveryDataModel":[{"shippingFees":"25"}]}])",
                             R"([{"deliveryDataModel":{"name":"x"}}])", R"([{"code":5}])", R"({"code":"C"})",
                             R"([{"deliveryDataModel":[null]}])"}) {
        EXPECT_FALSE(platform::coding::decode<Couriers>(std::string_view(body)).hasValue()) << body;
    }
}

TEST(CourierModel, EncodesOnlyPresentFields) {
    auto option = platform::coding::decode<DeliveryDataModel>(Json::parse(R"({"name":"A","shippingFees":10})"));
    ASSERT_TRUE(option.hasValue());
    EXPECT_EQ(platform::coding::encode(option.value()).value(), Json::parse(R"({"name":"A","shippingFees":10.0})"));

    Courier narrowed("", "", {});
    // Empty texts and an empty list count as present, so their keys are written.
    EXPECT_EQ(platform::coding::encode(narrowed).value().dump(), R"({"code":"","name":"","deliveryDataModel":[]})");
}
