#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <gtest/gtest.h>

using vorek::SecretMasking;

TEST(SecretMasking, MasksSecretFieldsAtAnyDepth) {
    platform::Json body = {{"cardNumber", "4111111111111111"}, {"cvv", "123"}, {"secureKey", "SK1"},
                           {"customer", {{"token", "T1"}, {"password", "P1"}, {"otp", 4242}}},
                           {"cards", {{{"cardToken", "CT1"}}}}, {"amount", 150.5}, {"merchantCode", "M1"},
                           {"note", "paid with 5500-0000-0000-0004"}};
    std::string text = SecretMasking::jsonText(body);
    for (const char* secret : {"4111111111111111", "\"123\"", "SK1", "T1", "P1", "4242", "CT1", "5500-0000-0000-0004"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    for (const char* kept : {"150.5", "M1", "paid with"}) EXPECT_NE(text.find(kept), std::string::npos) << kept;
}

TEST(SecretMasking, MasksHeadersUrlsAndPlainText) {
    std::string headers = SecretMasking::headersText(platform::HttpHeaders{{"Authorization", "Bearer abc.def"}, {"Accept", "application/json"}});
    EXPECT_EQ(headers.find("abc.def"), std::string::npos);
    EXPECT_NE(headers.find("application/json"), std::string::npos);

    std::string url = SecretMasking::url("https://maps.test/geocode/json?latlng=1,2&key=MAPKEY&cardToken=CT9#top");
    EXPECT_EQ(url, "https://maps.test/geocode/json?latlng=1,2&key=***&cardToken=***#top");

    std::string plain = SecretMasking::text("cvv=321&password=pw9 token: tk7 Authorization: Bearer zz1 card 4111 1111 1111 1111 ok");
    for (const char* secret : {"321", "pw9", "tk7", "zz1", "4111 1111 1111 1111"})
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret << " in " << plain;
    EXPECT_NE(plain.find(" ok"), std::string::npos);
    EXPECT_EQ(SecretMasking::text("order 12345 of 2 items"), "order 12345 of 2 items");
}

TEST(SecretMasking, RecognisesSecretNames) {
    for (const char* name : {"Authorization", "cardNumber", "card_number", "cvv", "CVC", "secureKey", "token",
                             "customerToken", "password", "otp", "key", "apiKey"})
        EXPECT_TRUE(SecretMasking::isSecretName(name)) << name;
    for (const char* name : {"merchantCode", "amount", "signature", "shippingAddress", "Accept"})
        EXPECT_FALSE(SecretMasking::isSecretName(name)) << name;
}

TEST(SecretMasking, LongPlainTextIsMaskedInOnePass) {
    // An error page with a long unbroken run of letters (an inline blob) before a secret pair.
    std::string page = "<html>" + std::string(200000, 'A') + " cvv=321 token=\"tk7\"</html>";
    std::string masked = SecretMasking::text(page);
    EXPECT_EQ(masked.find("321"), std::string::npos);
    EXPECT_EQ(masked.find("tk7"), std::string::npos);
    EXPECT_NE(masked.find(std::string(200000, 'A')), std::string::npos);
    EXPECT_NE(masked.find("cvv=***"), std::string::npos);
    EXPECT_NE(masked.find("token=\"***\""), std::string::npos);
}
