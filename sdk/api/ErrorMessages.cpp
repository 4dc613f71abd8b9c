/*
 * Gives each message its fixed text.
 */
#include "sdk/api/ErrorMessages.hpp"

namespace vorek {

std::string rawValue(ErrorMessages message) {
    switch (message) {
    case ErrorMessages::responseCouldNotBeParsed: return "Response could not be parsed";
    case ErrorMessages::interNetNotAvailable: return "Internet not available";
    case ErrorMessages::internalServerError: return "Could not connect with server";
    case ErrorMessages::unauthorized: return "Unauthorized Access";
    case ErrorMessages::parametersMissing: return "Parameters missing";
    case ErrorMessages::userCancelled: return "User has cancelled the flow";
    case ErrorMessages::invalidRequest: return "Invalid Request";
    }
    // Reached only by a value that names no enumerator, for instance one made by a cast; it gets
    // the same text as responseCouldNotBeParsed, so the result is never empty.
    return "Response could not be parsed";
}

} // namespace vorek
