/*
 * Exercises the small helpers for text, images, dates, numbers and dictionaries, mostly at the
 * edges where their rules show. The date helpers read a current time zone and locale that are set
 * globally, so those tests set what they depend on before formatting.
 */
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "sdk/core/DictionaryAccessors.hpp"
#include "sdk/core/Extensions.hpp"
#include "platform/foundation/Base64.hpp"
#include "sdk/ui_base/ImageExtensions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

using namespace vorek;

TEST(StringExtensions, WhiteSpaceAndLastCharacters) {
    // The bytes C2 A0 are a no-break space in UTF-8. The literal is split after them because a hex
    // escape would otherwise take in the digits 3456 as well.
    EXPECT_EQ(removingWhitespaces("1234 5678\t9012\xC2\xA0" "3456"), "1234567890123456");
    // Line breaks survive removingWhitespaces, whereas trim strips them from both ends and leaves
    // inner spaces alone.
    EXPECT_EQ(removingWhitespaces("a\nb c"), "a\nbc");
    EXPECT_EQ(trim(" \n  \n "), "");
    EXPECT_EQ(trim("\n a b \t"), "a b");
    EXPECT_EQ(onlyLastCharacters("4111111111111111", 4), "1111");
    EXPECT_EQ(onlyLastCharacters("12", 4), "12");
    // The count is in characters, not bytes: the last character here takes two bytes and comes
    // back whole.
    EXPECT_EQ(onlyLastCharacters("ab\xC3\xA9", 1), "\xC3\xA9");
    EXPECT_EQ(imageDataFromBase64String("data:image/png;base64,Zm9v\nYmFy"), "foobar");
    EXPECT_FALSE(imageDataFromBase64String("no comma"));
}

TEST(StringExtensions, ImageFromBase64DataText) {
    // A 3 x 2 PNG's signature and header chunk: enough for the decoder to read its size.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8) +
                            std::string("\0\0\0\x03\0\0\0\x02\x08\x02\0\0\0", 13);
    // The 29 bytes encode to 40 characters. Splitting after 10 puts the line break inside a group
    // of four, so the decoder has to skip it before grouping.
    const auto data = platform::base64Encode(png);
    // Line breaks in the data are skipped; a third piece after another comma is ignored.
    auto image = imageFromBase64String("data:image/png;base64," + data.substr(0, 10) + "\n" + data.substr(10) + ",tail");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 3);
    EXPECT_EQ(image->size().height, 2);
    EXPECT_EQ(image->data(), png);

    // No picture when there is no comma, no valid data, or the bytes are no image.
    for (const std::string& text : {data, std::string("data:image/png;base64,@@@="), std::string("data:,"),
                                   "data:image/png;base64," + platform::base64Encode("plain text")})
        EXPECT_FALSE(imageFromBase64String(text)) << text;
}

TEST(DateExtensions, FormatsInTheDevicesZoneAndLocale) {
    platform::TimeZone::setCurrent("Africa/Cairo");
    platform::Locale::setCurrent("en_US");
    // 2024-03-03 12:05 UTC is 14:05 in Cairo.
    platform::Date date{1709467500};
    EXPECT_EQ(toString(date), "Sun, 03 Mar 2024 02:05 PM");
    // The quoted 'Z' is copied as a plain letter, and the time stays in the device's zone, 14:05
    // and not 12:05.
    EXPECT_EQ(toString(date, "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'"), "2024-03-03T14:05:00.000Z");
    platform::Locale::setCurrent("ar_EG");
    EXPECT_NE(toString(date), "Sun, 03 Mar 2024 02:05 PM");
    // This helper takes milliseconds, not seconds. It keeps Western digits and "PM" although the
    // current locale is Arabic, unlike toString above.
    EXPECT_EQ(getDateStringFromUTC(1709467500000.0, "dd MM yyyy HH:mm a"), "03 03 2024 14:05 PM");
}

TEST(DateExtensions, UtcMillisecondsFollowTheDevicesZone) {
    platform::TimeZone::setCurrent("Africa/Cairo");
    EXPECT_EQ(getDateStringFromUTC(0, "dd/MM/yyyy"), "01/01/1970");
    platform::TimeZone::setCurrent("America/New_York");
    // Midnight UTC is still the evening before in New York, so the same instant falls on another
    // day and year.
    EXPECT_EQ(getDateStringFromUTC(0, "dd/MM/yyyy"), "31/12/1969");
}

TEST(NumberExtensions, ToIntRoundsHalvesToEven) {
    struct Case {
        double value;
        std::optional<std::int64_t> expected;
    };
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. NaN, the infinities and
    // 1e19, which exceeds the 64-bit range, give no value, while the lowest 64-bit integer is
    // still accepted.
    const Case cases[] = {{12.5, 12}, {13.5, 14}, {-0.4, 0}, {-2.5, -2}, {1e19, std::nullopt}, {NAN, std::nullopt},
                          {INFINITY, std::nullopt}, {-9223372036854775808.0, INT64_MIN}};
    for (const auto& c : cases) EXPECT_EQ(toInt(c.value), c.expected) << c.value;
}

// Round amounts such as 100000 stay written out; only the very small and the very large take an
// exponent.
TEST(NumberExtensions, DecimalDescriptionPicksTheNotationByMagnitude) {
    // Plain notation holds from 0.0001 up to 1e15 in these rows; 0.00001 and 1e16 take an
    // exponent. Whole numbers keep ".0", and 0.1 + 0.2 shows all the digits needed to read back
    // the same double.
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},           {25, "25.0"},         {12.5, "12.5"},       {-3, "-3.0"},
        {100000, "100000.0"}, {2e6, "2000000.0"},   {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},   {0.00001, "1e-05"},   {1e16, "1e+16"},      {1.5e20, "1.5e+20"},
        {0.1 + 0.2, "0.30000000000000004"},         {NAN, "nan"},         {-INFINITY, "-inf"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(decimalDescription(value), text) << value;
}

// A missing key and a null both give an empty text, so callers can't tell them apart. Whole
// doubles lose their fraction (12.0 gives "12"), true becomes "1", and an array comes back as its
// JSON text.
TEST(DictionaryAccessors, ObjectForKeyAsString) {
    auto dict = platform::Json::parse(R"({"s":"Cairo","n":12,"f":1.5,"w":12.0,"b":true,"z":null,"a":[1]})");
    EXPECT_EQ(objectForKeyAsString(dict, "missing"), "");
    EXPECT_EQ(objectForKeyAsString(dict, "z"), "");
    EXPECT_EQ(objectForKeyAsString(dict, "s"), "Cairo");
    EXPECT_EQ(objectForKeyAsString(dict, "n"), "12");
    EXPECT_EQ(objectForKeyAsString(dict, "f"), "1.5");
    EXPECT_EQ(objectForKeyAsString(dict, "w"), "12");
    EXPECT_EQ(objectForKeyAsString(dict, "b"), "1");
    EXPECT_EQ(objectForKeyAsString(dict, "a"), "[1]");
}
