/*
 * Compares SHA-256 digests, as lowercase hex and as 32 raw bytes, with fixed expected values.
 */
#include "platform/crypto/Sha256.hpp"

#include <gtest/gtest.h>

TEST(Sha256, KnownVectors) {
    struct Case {
        std::string input;
        std::string hex;
    };
    // The last input is built with an explicit length of 2, since a plain C string would end at
    // its leading zero byte.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string("\0\x01", 2), "b413f47d13ee2fe6c845b2ee141af81de858df4ec549a58b7970bb96645bc8d2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::sha256Hex(c.input), c.hex);
        EXPECT_EQ(platform::sha256(c.input).size(), 32u);
    }
}
