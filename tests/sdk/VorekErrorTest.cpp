/*
 * Pins the error vocabulary: numeric codes, message texts, and the mapping from a transport
 * error's domain and code to a NetworkError. The enums convert through fromRawValue, which answers
 * nullopt for an unlisted value, and rawValue, which goes the other way. VorekError is a plain
 * carrier of three optional parts and derives none of them from the others.
 */
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/api/NetworkErrorMapping.hpp"
#include "sdk/api/VorekError.hpp"

#include <gtest/gtest.h>

using namespace vorek;

TEST(ErrorCode, RawValuesBothWays) {
    EXPECT_EQ(fromRawValue<ErrorCode>(9944), ErrorCode::invalidRequest);
    EXPECT_EQ(fromRawValue<ErrorCode>(107), ErrorCode::paymentOutcomeUnknown);
    // 107 and 114 are declared but 108 is not, so the conversion has to look the number up; a bare
    // cast would give an enum value with no name.
    EXPECT_EQ(fromRawValue<ErrorCode>(108), std::nullopt);
    EXPECT_EQ(rawValue(ErrorCode::success), 200);
    EXPECT_EQ(rawValue(ErrorCode::responseCouldNotBeParsed), 102);
    EXPECT_EQ(rawValue(ErrorCode::failed), 114);
}

TEST(ErrorMessages, RawValuesAreExactTexts) {
    EXPECT_EQ(fromRawValue<ErrorMessages>(std::string("Internet not available")), ErrorMessages::interNetNotAvailable);
    // One letter of different case is enough to miss, because the text is matched as a whole.
    EXPECT_EQ(fromRawValue<ErrorMessages>(std::string("internet not available")), std::nullopt);
    EXPECT_EQ(rawValue(ErrorMessages::internalServerError), "Could not connect with server");
    EXPECT_EQ(rawValue(ErrorMessages::userCancelled), "User has cancelled the flow");
}

TEST(NetworkError, ClassifiesOnlyTheURLLoadingDomain) {
    // One input pair and its expected class. The domain is decided first: -1009 means
    // NotConnectedToInternet in the URL loading domain, yet the same number in the HTTP validation
    // domain is Unknown. Codes of the URL domain without a class of their own, such as -999 and
    // -1200, are Unknown too.
    struct Row {
        const char* domain;
        long code;
        NetworkError expected;
    } rows[] = {
        {platform::URLErrorDomain, -1001, NetworkError::NotReachedServer},
        {platform::URLErrorDomain, -1003, NetworkError::NotReachedServer},
        {platform::URLErrorDomain, -1004, NetworkError::NotReachedServer},
        {platform::URLErrorDomain, -1006, NetworkError::NotReachedServer},
        {platform::URLErrorDomain, -1005, NetworkError::ConnectionLost},
        {platform::URLErrorDomain, -1009, NetworkError::NotConnectedToInternet},
        {platform::URLErrorDomain, -1018, NetworkError::InternationalRoamingOff},
        {platform::URLErrorDomain, -1000, NetworkError::IncorrectDataReturned},
        {platform::URLErrorDomain, -1011, NetworkError::IncorrectDataReturned},
        {platform::URLErrorDomain, -1103, NetworkError::IncorrectDataReturned},
        {platform::URLErrorDomain, -999, NetworkError::Unknown},
        {platform::URLErrorDomain, -1200, NetworkError::Unknown},
        {platform::URLErrorDomain, -1, NetworkError::Unknown},
        {platform::HttpValidationErrorDomain, -1009, NetworkError::Unknown},
        {"OtherDomain", -1001, NetworkError::Unknown},
    };
    for (const auto& row : rows) {
        // Adds the domain and code to a failure message, since every row runs through the same
        // assertion.
        SCOPED_TRACE(std::string(row.domain) + " " + std::to_string(row.code));
        EXPECT_EQ(makeNetworkError(platform::NetError{row.domain, row.code, ""}), row.expected);
    }
    EXPECT_EQ(descriptionKey(NetworkError::ConnectionLost), "NetworkError_ConnectionLost");
    EXPECT_EQ(descriptionKey(NetworkError::NotReachedServer), "NetworkError_NotReachedServer");
}

TEST(VorekError, KeepsExactlyWhatItWasMadeWith) {
    VorekError full(102, std::string("Response could not be parsed"), NetworkError::Unknown);
    EXPECT_EQ(full.errorCode(), 102);
    EXPECT_EQ(full.message(), "Response could not be parsed");
    EXPECT_EQ(full.networkError(), NetworkError::Unknown);
    // With nothing given, each part stays absent; no default code, text or network class is filled
    // in.
    VorekError empty(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(empty.errorCode());
    EXPECT_FALSE(empty.message());
    EXPECT_FALSE(empty.networkError());
}
