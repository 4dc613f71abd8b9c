/*
 * Checks that encoding and decoding undo each other, and that strict decoding refuses malformed
 * text which the lenient variant partly forgives.
 */
#include "platform/foundation/Base64.hpp"

#include <gtest/gtest.h>

#include <vector>

TEST(Base64, RoundTripsAndRejectsBadText) {
    // The length 3 is given because a plain literal would end at its leading NUL.
    for (const std::string& s : std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("\0\xff\x10", 3)})
        EXPECT_EQ(platform::base64Decode(platform::base64Encode(s)), s);
    EXPECT_EQ(platform::base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(platform::base64Encode("fo"), "Zm8=");
    for (const char* bad : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "=Zm9"}) EXPECT_FALSE(platform::base64Decode(bad)) << bad;
    EXPECT_EQ(platform::base64DecodeIgnoringUnknown("Zm9v\nYmFy "), "foobar");
}
