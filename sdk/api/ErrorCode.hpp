#pragma once
// The library's own error codes.
#include "sdk/core/RawValue.hpp"

#include <cstdint>

namespace vorek {

enum class ErrorCode {
    success,
    unauthorized,
    responseCouldNotBeParsed,
    parametersMissing,
    internalServerError,
    noInternet,
    userCancelled,
    /// A charge went out and no answer came back that could be read: the payment may have been
    /// taken. Confirm it on your server before the customer pays again.
    paymentOutcomeUnknown,
    invalidRequest,
    validationFailed,
    failed,
};

std::int64_t rawValue(ErrorCode code);

template <>
struct EnumCases<ErrorCode> {
    static constexpr ErrorCode all[] = {ErrorCode::success,          ErrorCode::unauthorized,
                                        ErrorCode::responseCouldNotBeParsed, ErrorCode::parametersMissing,
                                        ErrorCode::internalServerError, ErrorCode::noInternet,
                                        ErrorCode::userCancelled,    ErrorCode::paymentOutcomeUnknown,
                                        ErrorCode::invalidRequest,
                                        ErrorCode::validationFailed, ErrorCode::failed};
};

} // namespace vorek
