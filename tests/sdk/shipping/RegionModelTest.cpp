/*
 * Decodes districts, areas and regions from JSON and encodes regions back, fixing how unknown,
 * null, missing and mistyped members are treated.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/shipping/RegionModel.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

TEST(RegionModels, DecodeNestedLevelsAndIgnoreUnknownKeys) {
    // Nesting runs from the small place to the large one: the district holds its area, which holds
    // its region. Unknown keys are skipped at both the outer and the innermost level.
    auto district = platform::coding::decode<DistrictModel>(Json::parse(R"({
        "id":7,"code":"D7","nameAr":"د","nameEn":"D","other":true,
        "area":{"id":3,"nameEn":"A","region":{"id":1,"nameAr":null,"x":[]}}})"));
    ASSERT_TRUE(district.hasValue()) << district.error().message;
    EXPECT_EQ(district->id, 7);
    EXPECT_EQ(district->area->id, 3);
    EXPECT_EQ(district->area->region->id, 1);
    EXPECT_FALSE(district->area->region->nameAr.has_value());

    auto area = platform::coding::decode<AreaModel>(Json::parse(R"({"region":{}})"));
    ASSERT_TRUE(area.hasValue());
    // An empty object gives a region that is present with absent fields, which differs from having
    // no region.
    EXPECT_TRUE(area->region.has_value());
    EXPECT_FALSE(area->region->id.has_value());
}

TEST(RegionModels, WrongTypeFailsTheWholeList) {
    // In the first body the record with id 1 is valid, but the string id after it still fails the
    // list; no partial result is returned.
    for (const char* body : {R"([{"id":1},{"id":"2"}])", R"([{"nameEn":3}])", R"([{"id":1.5}])",
                             R"([{"region":"R"}])"}) {
        EXPECT_FALSE(platform::coding::decode<std::vector<AreaModel>>(std::string_view(body)).hasValue()) << body;
    }
}

TEST(RegionModels, EmptyObjectRoundTripsToEmptyObject) {
    auto region = platform::coding::decode<RegionModel>(Json::parse("{}"));
    ASSERT_TRUE(region.hasValue());
    EXPECT_EQ(platform::coding::encode(region.value()).value().dump(), "{}");
    // Null and missing decode alike, so the id does not come back as null when encoded.
    auto withNull = platform::coding::decode<RegionModel>(Json::parse(R"({"id":null,"code":"C"})"));
    EXPECT_EQ(platform::coding::encode(withNull.value()).value().dump(), R"({"code":"C"})");
}
