/*
 * Names the error texts as enumerators, with rawValue for the wording and an EnumCases list for
 * code that walks through them.
 */
#pragma once
// The library's fixed English error texts; they go into errors as they stand.
#include "sdk/core/RawValue.hpp"

#include <string>

namespace vorek {

enum class ErrorMessages {
    responseCouldNotBeParsed,
    interNetNotAvailable,
    internalServerError,
    unauthorized,
    parametersMissing,
    userCancelled,
    invalidRequest,
};

std::string rawValue(ErrorMessages message);

// The list is kept by hand: a new enumerator must be added here as well as to the switch in
// rawValue, since nothing in this header ties them together.
template <>
struct EnumCases<ErrorMessages> {
    static constexpr ErrorMessages all[] = {ErrorMessages::responseCouldNotBeParsed, ErrorMessages::interNetNotAvailable,
                                            ErrorMessages::internalServerError,      ErrorMessages::unauthorized,
                                            ErrorMessages::parametersMissing,        ErrorMessages::userCancelled,
                                            ErrorMessages::invalidRequest};
};

} // namespace vorek
