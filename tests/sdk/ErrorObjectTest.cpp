/*
 * Checks how an error body becomes an ErrorObject and how one code and one message are then chosen
 * from its overlapping fields. Decoding is lenient about the fields but strict about the top
 * level, which must be a JSON object. The getters supply fallbacks, so even an empty object yields
 * a usable code and message.
 */
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/ErrorObject.hpp"

#include <gtest/gtest.h>

using vorek::ErrorObject;

TEST(ErrorObject, CodeAndMessageFollowTheBodyRules) {
    // An integer statusCode wins over code, but a text, a negative number or one beyond the 64-bit
    // range is passed over. Next comes code, as an integer or as a text that is a whole number
    // with at most one sign: "+12" gives 12, while "12ab" and "+-5" give 102. The message is the
    // first non-empty text of statusDescription and description.
    struct Row {
        const char* body;
        std::int64_t code;
        const char* message;
    } rows[] = {
        {"{}", 102, "Response could not be parsed"},
        {R"({"statusCode":401,"code":"123","statusDescription":"","description":"Expired"})", 401, "Expired"},
        {R"({"code":"4031"})", 4031, "Response could not be parsed"},
        {R"({"code":77,"statusDescription":"Refused"})", 77, "Refused"},
        {R"({"code":"12ab"})", 102, "Response could not be parsed"},
        {R"({"statusCode":"500","code":"9"})", 9, "Response could not be parsed"},
        {R"({"statusCode":"500"})", 102, "Response could not be parsed"},
        {R"({"statusCode":-1,"code":5})", 5, "Response could not be parsed"},
        {R"({"statusDescription":"","description":""})", 102, "Response could not be parsed"},
        {R"({"code":5.5,"statusCode":null,"statusDescription":7,"description":"Kept"})", 102, "Kept"},
        {R"({"statusCode":400,"statusDescription":"Bad","description":"Other"})", 400, "Bad"},
        {R"({"code":"+-5"})", 102, "Response could not be parsed"},
        {R"({"code":"+12"})", 12, "Response could not be parsed"},
        {R"({"statusCode":9223372036854775808.0,"code":7})", 7, "Response could not be parsed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        auto decoded = ErrorObject::decode(std::string_view(row.body));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(ErrorObject::getErrorCode(**decoded), row.code);
        EXPECT_EQ(ErrorObject::getErrorMessage(**decoded), row.message);
    }
}

TEST(ErrorObject, KeepsEveryFieldAndTheCodeKind) {
    auto decoded = ErrorObject::decode(std::string_view(
        R"({"code":"E1","statusCode":402,"type":"error","statusDescription":"S","description":"D","reason":"R"})"));
    ASSERT_TRUE(decoded);
    const auto& e = **decoded;
    // std::get throws if the variant holds the other type, so this also proves that a text code
    // stays text.
    EXPECT_EQ(std::get<std::string>(e.code()), "E1");
    EXPECT_EQ(e.statusCode(), 402);
    EXPECT_EQ(e.type(), "error");
    EXPECT_EQ(e.statusDescription(), "S");
    EXPECT_EQ(e.errorDescription(), "D");
    EXPECT_EQ(e.reason(), "R");
    auto numeric = ErrorObject::decode(std::string_view(R"({"code":12})"));
    ASSERT_TRUE(numeric);
    EXPECT_EQ(std::get<std::int64_t>((*numeric)->code()), 12);
    auto missing = ErrorObject::decode(std::string_view(R"({"code":true})"));
    ASSERT_TRUE(missing);
    // A code of an unsupported type, here a boolean, becomes an empty text instead of failing the
    // decode.
    EXPECT_EQ(std::get<std::string>((*missing)->code()), "");
}

TEST(ErrorObject, OnlyObjectsDecode) {
    for (const char* body : {"[1,2]", "\"text\"", "5", "null", "", "{bad"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(ErrorObject::decode(std::string_view(body)));
    }
}
