/*
 * Gives each error code its fixed number.
 */
#include "sdk/api/ErrorCode.hpp"

namespace vorek {

std::int64_t rawValue(ErrorCode code) {
    switch (code) {
    case ErrorCode::success: return 200;
    case ErrorCode::unauthorized: return 101;
    case ErrorCode::responseCouldNotBeParsed: return 102;
    case ErrorCode::parametersMissing: return 103;
    case ErrorCode::internalServerError: return 104;
    case ErrorCode::noInternet: return 105;
    case ErrorCode::userCancelled: return 106;
    case ErrorCode::paymentOutcomeUnknown: return 107;
    case ErrorCode::invalidRequest: return 9944;
    case ErrorCode::validationFailed: return 110;
    case ErrorCode::failed: return 114;
    }
    // Reached only by a value outside the enumerators, for instance from a cast; it then counts as
    // responseCouldNotBeParsed, whose number this repeats.
    return 102;
}

} // namespace vorek
