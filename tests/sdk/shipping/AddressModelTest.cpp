// The saved-address record: its eight-part text, the display names by language, the local
// initialiser from look-up records, and strict coding.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/AddressList.hpp"
#include "tests/sdk/shipping/ShippingTestSupport.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;
using shiptest::place;

namespace {
// Sets only the text, so the part getters can be tested on layouts that the look-up initialiser
// would not produce.
std::shared_ptr<AddressList> withText(std::optional<std::string> text) {
    auto a = std::make_shared<AddressList>();
    a->address = std::move(text);
    return a;
}
} // namespace

TEST(SavedAddress, WorkedExampleJoinsAndSplitsExactly) {
    shiptest::setLanguage("EN");
    AddressList::FromLookups args;
    args.id = -100;
    args.governorate = shiptest::governorate("G1", "G", "g");
    args.city = place<City>("C1", "C", "c");
    args.area = place<Area>("A1", "A", "a");
    args.building = "12";
    args.floor = "3";
    args.apartment = "7";
    AddressList address(args);

    // The eight parts are governorate, city, area, street, building, floor, apartment and
    // landmark, joined by the separator with a space on each side. Without a street the fourth
    // part is empty but keeps its place, so building stays at index 4.
    EXPECT_EQ(address.address, "G $#!$ C $#!$ A $#!$  $#!$ 12 $#!$ 3 $#!$ 7 $#!$ ");
    // Splitting cuts at the bare separator, so the spaces added by joining stay on the part. The
    // last part has only a leading one.
    EXPECT_EQ(address.building(), " 12 ");
    EXPECT_EQ(address.landmark(), " ");
    // Each bare separator turns into a comma and the spaces around it remain.
    EXPECT_EQ(address.addressToDisplay(), "G , C , A ,  , 12 , 3 , 7 , ");
    EXPECT_FALSE(address.street.has_value());
    EXPECT_EQ(address.id, -100);
}

TEST(SavedAddress, PartsByIndexFollowTheTextLayout) {
    struct Case {
        std::optional<std::string> text;
        std::string building, floor, apartment, landmark;
    };
    // Getters read fixed positions 4 to 7 of the split text. A position past the end gives an
    // empty string: with seven pieces apartment is "6" and landmark is "". Pieces after the eighth
    // are ignored by the getters but still shown by addressToDisplay.
    const Case cases[] = {
        {std::nullopt, "", "", "", ""},
        {"a$#!$b$#!$c$#!$d", "", "", "", ""},
        {"a$#!$b$#!$c$#!$d$#!$e", "e", "", "", ""},
        {"0$#!$1$#!$2$#!$3$#!$4$#!$5$#!$6", "4", "5", "6", ""},
        {"0$#!$1$#!$2$#!$3$#!$4$#!$5$#!$6$#!$7$#!$8$#!$9", "4", "5", "6", "7"},
        {"plain text", "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto a = withText(c.text);
        EXPECT_EQ(a->building(), c.building) << c.text.value_or("<absent>");
        EXPECT_EQ(a->floor(), c.floor);
        EXPECT_EQ(a->apartment(), c.apartment);
        EXPECT_EQ(a->landmark(), c.landmark);
    }
    EXPECT_EQ(withText("plain text")->addressToDisplay(), "plain text");
    EXPECT_EQ(withText("0$#!$1$#!$2$#!$3$#!$4$#!$5$#!$6$#!$7$#!$8$#!$9")->addressToDisplay(), "0,1,2,3,4,5,6,7,8,9");
}

TEST(SavedAddress, EightAbsentPartsGiveSevenSpacedSeparators) {
    AddressList::FromLookups args;
    args.governorate = shiptest::governorate(std::nullopt, std::nullopt, std::nullopt);
    args.city = place<City>(std::nullopt, std::nullopt, std::nullopt);
    args.area = place<Area>(std::nullopt, std::nullopt, std::nullopt);
    AddressList address(args);
    // Seven separators of four characters, each with two spaces, make 7 x 6 = 42, and the empty
    // parts add nothing.
    ASSERT_EQ(address.address->size(), 42u);
    EXPECT_EQ(address.building(), "  ");
    EXPECT_EQ(address.landmark(), " ");
    EXPECT_EQ(address.addressToDisplay(), " ,  ,  ,  ,  ,  ,  , ");
}

TEST(SavedAddress, SeparatorInsideAPartShiftsTheLaterParts) {
    AddressList::FromLookups args;
    args.governorate = shiptest::governorate("G", "G", "G");
    args.city = place<City>("C", "C", "C");
    args.area = place<Area>("A", "A", "A");
    args.street = place<Street>("S", "S", "S");
    // Parts are joined without escaping, so this one value splits into " B" and "X ". Floor then
    // reads the second half of the building, and apartment reads the real floor.
    args.building = "B$#!$X";
    args.floor = "F";
    AddressList address(args);
    EXPECT_EQ(address.building(), " B");
    EXPECT_EQ(address.floor(), "X ");
    EXPECT_EQ(address.apartment(), " F ");
}

// Governorate, city and area are required and must hold the right record type; the street may be
// left out, as the worked example shows.
TEST(SavedAddress, LocalInitialiserNeedsRecordsOfTheRightKinds) {
    AddressList::FromLookups args;
    args.id = 5;
    args.receiverName = "Mona";
    args.latitude = 30.0;
    args.governorate = shiptest::governorate("G", "G", "G");
    args.city = shiptest::governorate("C", "C", "C");  // a governorate where a city belongs
    args.area = place<Area>("A", "A", "A");
    AddressList wrongKind(args);
    // One wrong record discards the whole input, including the id, receiver and latitude that were
    // valid on their own.
    EXPECT_FALSE(wrongKind.id || wrongKind.receiverName || wrongKind.latitude || wrongKind.address);

    args.city = std::string("Nasr City");
    EXPECT_FALSE(AddressList(args).address.has_value());
    args.city = std::shared_ptr<City>();  // a null record counts as absent
    EXPECT_FALSE(AddressList(args).address.has_value());
}

TEST(SavedAddress, LocalLookupValuesTakeCodeAsIdAndTheDisplayNameTwice) {
    shiptest::setLanguage("ar-eg");
    AddressList::FromLookups args;
    args.governorate = shiptest::governorate("0012", "Cairo", "القاهرة");
    args.city = place<City>("12a", "Nasr", "نصر");
    args.area = place<Area>(std::nullopt, "Abbas", "عباس");
    args.street = place<Street>("-7", "Tayaran", "الطيران");
    args.addressType = "HOME";
    AddressList address(args);
    // The id is parsed from the code: "0012" gives 12 while the code keeps its zeros, and "-7"
    // gives -7. "12a" is not wholly a number, so the id is absent rather than 12. A missing code
    // gives id 0 and an empty code.
    EXPECT_EQ(address.governorate->id, 12);
    EXPECT_EQ(address.governorate->code, "0012");
    EXPECT_EQ(address.governorate->namePrimaryLang, "القاهرة");
    // Both name fields get the name shown in the language current at construction, so
    // nameToDisplay returns it whichever field it picks later.
    EXPECT_EQ(address.governorate->nameSecondaryLang, "القاهرة");
    EXPECT_FALSE(address.city->id.has_value());
    EXPECT_EQ(address.area->id, 0);
    EXPECT_EQ(address.area->code, "");
    EXPECT_EQ(address.street->id, -7);
    shiptest::setLanguage("EN");  // locally made values keep the name of the moment
    EXPECT_EQ(address.governorate->nameToDisplay(), "القاهرة");

    auto encoded = platform::coding::encode(address).value();
    // The addressType field is written under the key "type".
    EXPECT_EQ(encoded["type"], "HOME");
    EXPECT_FALSE(encoded.contains("addressType"));
    EXPECT_FALSE(encoded.contains("status"));
}

TEST(SavedAddress, DisplayNameFollowsTheLanguageExactly) {
    KeyDetails details{1, "C", "Primary", "Secondary"};
    struct Case {
        std::optional<std::string> language;
        std::string expected;
    };
    // Only the exact text "EN", or no language at all, picks the primary name. Any other text in
    // the table picks the secondary one, including lower-case "en".
    for (const auto& c : {Case{"EN", "Primary"}, Case{std::nullopt, "Primary"}, Case{"ar-eg", "Secondary"},
                          Case{"en", "Secondary"}, Case{"AR", "Secondary"}}) {
        shiptest::setLanguage(c.language);
        EXPECT_EQ(details.nameToDisplay(), c.expected) << c.language.value_or("<none>");
    }
    shiptest::setLanguage("EN");
    // An absent primary name gives an empty text; it does not fall back to the secondary name. The
    // extra parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ((KeyDetails{1, "C", std::nullopt, "Secondary"}.nameToDisplay()), "");
}

TEST(SavedAddress, DecodesStrictlyWithTwoIndependentDefaultFlags) {
    auto decoded = platform::coding::decode<AddressList>(Json::parse(R"({"default":true,"extra":1})"));
    ASSERT_TRUE(decoded.hasValue());
    // The key "default" fills isDefaultAddress and must not touch isDefault, which has a key of
    // its own.
    EXPECT_EQ(decoded->isDefaultAddress, true);
    EXPECT_FALSE(decoded->isDefault.has_value());
    // Ids must be whole JSON numbers here, even in the nested governorate, whereas the add-address
    // body uses strings for its nested ids.
    for (const char* bad : {R"({"isDefault":1})", R"({"id":"12"})", R"({"id":1.5})", R"({"city":"Cairo"})",
                            R"({"governorate":{"id":"1"}})", R"({"latitude":"30"})"}) {
        EXPECT_FALSE(platform::coding::decode<AddressList>(Json::parse(bad)).hasValue()) << bad;
    }
    AddressList onlyId;
    onlyId.id = 9;
    EXPECT_EQ(platform::coding::encode(onlyId).value().dump(), R"({"id":9})");
}
