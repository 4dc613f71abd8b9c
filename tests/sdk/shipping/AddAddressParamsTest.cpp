// The add-and-edit address body: exact keys (the look-alike "addressType"/"address_type"), the
// id rule, the joined text, and the map position that travels with the address.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/shipping/AddAddressParams.hpp"
#include "tests/sdk/shipping/ShippingTestSupport.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;
using shiptest::place;

namespace {
// A complete set of look-up records that the tests copy and then change one field at a time.
// Several values are edge cases on purpose, and the exact bodies below depend on them.
AddAddressParams::WithRecords chosenRecords() {
    AddAddressParams::WithRecords args;
    args.latitude = 30.05;
    args.longitude = 31.33;
    args.governorate = shiptest::governorate("CAI", "Cairo", "القاهرة", 1);
    args.city = place<City>("NSR", "Nasr City", "مدينة نصر", 11);
    // Has neither code nor numeric id: the body then carries id "0" and no code key.
    args.area = place<Area>(std::nullopt, "Abbas", "عباس", std::nullopt);
    // The empty English name must still take its place in the joined text, so the later parts do
    // not move.
    args.street = place<Street>("MKE", "", "مكرم", 1111);
    args.building = "12";
    args.floor = "3";
    args.apartment = "7";
    args.landmark = "Near the mall";
    args.userName = "Mona";
    args.mobilePhoneNumber = "0101";
    args.isDefaultAddress = false;
    args.addressType = "HOME";
    args.addressTypeId = "1";
    // A negative id marks a new address, so no id key is sent.
    args.addressId = -1;
    return args;
}
} // namespace

TEST(AddAddressBody, NewAddressFromRecordsIsExact) {
    shiptest::setLanguage("EN");
    auto body = platform::coding::encode(AddAddressParams(chosenRecords())).value();
    // Ids inside the nested records are written as strings. Building, floor, apartment and
    // landmark appear only inside the joined address, whose eight parts run from governorate to
    // landmark. The street's empty English name leaves two spaces between its separators.
    EXPECT_EQ(body, Json::parse(R"({
        "latitude": 30.05, "longitude": 31.33,
        "city": {"id": "11", "code": "NSR"},
        "area": {"id": "0"},
        "street": {"id": "1111", "code": "MKE"},
        "receiverName": "Mona", "receiverMobile": "0101", "isDefault": false,
        "governorate": {"id": "1", "code": "CAI"},
        "address": "Cairo $#!$ Nasr City $#!$ Abbas $#!$  $#!$ 12 $#!$ 3 $#!$ 7 $#!$ Near the mall",
        "addressType": {"id": "1", "code": "HOME"}})"));
}

TEST(AddAddressBody, IdRuleAndLanguageOfTheText) {
    auto args = chosenRecords();
    shiptest::setLanguage("ar-eg");
    // Absent, -1 and -42 behave alike: the rule is the sign, not one special value.
    for (std::optional<std::int64_t> id : {std::optional<std::int64_t>(), std::optional<std::int64_t>(-1),
                                           std::optional<std::int64_t>(-42)}) {
        args.addressId = id;
        EXPECT_FALSE(platform::coding::encode(AddAddressParams(args)).value().contains("id"));
    }
    // Zero is the smallest id that counts as an existing address, so a check for "greater than
    // zero" would break this case.
    args.addressId = 0;
    auto edit = platform::coding::encode(AddAddressParams(args)).value();
    EXPECT_EQ(edit["id"], 0);
    // The address's own id is a JSON integer, unlike the string ids of the nested records.
    EXPECT_TRUE(edit["id"].is_number_integer());
    // The language switches only the four place names; the typed parts are copied as they are.
    EXPECT_EQ(edit["address"], "القاهرة $#!$ مدينة نصر $#!$ عباس $#!$ مكرم $#!$ 12 $#!$ 3 $#!$ 7 $#!$ Near the mall");
    for (const char* never : {"building", "floor", "apartment", "landmark", "address_type"})
        EXPECT_FALSE(edit.contains(never)) << never;
}

TEST(AddAddressBody, AMissingOrMistypedRecordLeavesItEmpty) {
    auto args = chosenRecords();
    // Records travel as std::any, so a missing or wrong one compiles and is found only at run
    // time. The result is then wholly empty: even the coordinates and receiver, which were fine,
    // are dropped.
    args.street = std::any();
    EXPECT_EQ(platform::coding::encode(AddAddressParams(args)).value().dump(), "{}");
    args = chosenRecords();
    // A governorate record in the city's place counts as no city, although both describe places.
    args.city = shiptest::governorate("X", "X", "X");
    EXPECT_EQ(platform::coding::encode(AddAddressParams(args)).value().dump(), "{}");
    args = chosenRecords();
    args.street = std::string("Makram Ebeid");
    EXPECT_EQ(platform::coding::encode(AddAddressParams(args)).value().dump(), "{}");
}

TEST(AddAddressBody, FromIdsUsesTheFourPartText) {
    AddAddressParams::WithIds args;
    args.streetId = "9";
    auto bare = platform::coding::encode(AddAddressParams(args)).value();
    // Nothing but a street id was given. The city, area, governorate and addressType objects are
    // still written, empty, while the street is left out because it has no name. The text here has
    // four parts, hence three separators, with building first and landmark last.
    EXPECT_EQ(bare, Json::parse(R"({"city":{},"area":{},"governorate":{},"address":" $#!$  $#!$  $#!$ ",
                                   "addressType":{}})"));

    // An empty street name counts as no street, yet the single space set next is enough to send
    // one, with the space as its code. The value is not trimmed.
    args.street = "";
    EXPECT_FALSE(platform::coding::encode(AddAddressParams(args)).value().contains("street"));
    args.street = " ";
    args.governorate = "CAI";
    args.governorateId = "1";
    args.building = "B";
    args.landmark = "L";
    args.addressType = "WORK";
    args.addressId = 7;
    auto body = platform::coding::encode(AddAddressParams(args)).value();
    EXPECT_EQ(body["street"], Json::parse(R"({"id":"9","code":" "})"));
    EXPECT_EQ(body["governorate"], Json::parse(R"({"id":"1","code":"CAI"})"));
    EXPECT_EQ(body["address"], "B $#!$  $#!$  $#!$ L");
    EXPECT_EQ(body["addressType"], Json::parse(R"({"code":"WORK"})"));
    EXPECT_EQ(body["id"], 7);
}

TEST(AddAddressBody, DecodesStrictlyAndNeverKeepsTheLandmark) {
    // Two keys differ only in spelling: the text under "address_type" goes to addressType, and the
    // object under "addressType" goes to addressTypee. Mixing them up would fail on the type.
    auto decoded = platform::coding::decode<AddAddressParams>(
        Json::parse(R"({"landmark":"L","address_type":"HOME","addressType":{"id":"1"},"id":3})"));
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_FALSE(decoded->landmark.has_value());
    EXPECT_EQ(decoded->addressType, "HOME");
    EXPECT_EQ(decoded->addressTypee->id, "1");
    // The landmark was dropped while decoding, so a decode and encode round trip does not bring it
    // back.
    EXPECT_EQ(platform::coding::encode(decoded.value()).value().dump(),
              R"({"address_type":"HOME","id":3,"addressType":{"id":"1"}})");
    // The id types are opposite at the two levels: the top-level id must be a number and the city
    // id a string.
    for (const char* bad : {R"({"id":"3"})", R"({"city":{"id":11}})", R"({"isDefault":"yes"})"})
        EXPECT_FALSE(platform::coding::decode<AddAddressParams>(Json::parse(bad)).hasValue()) << bad;
}
