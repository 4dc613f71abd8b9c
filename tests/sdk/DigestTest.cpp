/*
 * Checks the SHA-256 helpers against known digests: the free sha256 function gives lower-case hex,
 * while hexStr and signatureDigest give upper case.
 */
#include "sdk/api/Digest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

TEST(Digest, KnownSHA256Vectors) {
    struct Row {
        // A std::string with an explicit length lets the last row start with a zero byte; a plain
        // C string would end there.
        std::string input;
        const char* lower;
    } rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("\0\x01", 2), "b413f47d13ee2fe6c845b2ee141af81de858df4ec549a58b7970bb96645bc8d2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        std::string upper = row.lower;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        EXPECT_EQ(vorek::sha256(row.input), row.lower);
        EXPECT_EQ(vorek::Digest::sha256(row.input).hexStr(), upper);
        EXPECT_EQ(vorek::signatureDigest(row.input), upper);
        EXPECT_EQ(vorek::Digest::sha256(row.input).bytes().size(), 32u);
    }
}

TEST(Digest, BytesBelowSixteenKeepTheirLeadingZero) {
    // The digest of "abc" holds the byte 0x01 at index 5.
    auto digest = vorek::Digest::sha256("abc");
    EXPECT_EQ(digest.bytes()[5], 0x01);
    auto hex = vorek::sha256("abc");
    EXPECT_EQ(hex.size(), 64u);
    // Two hex digits stand for one byte, so offset 8 is byte 4: 0x8f, then 0x01 written as "01".
    // Without the padding the text would have fewer than 64 digits.
    EXPECT_EQ(hex.substr(8, 4), "8f01");
}
